#pragma once

#include "core/game.h"
#include "core/numbers/big_double.h"

namespace Localization {
class TextLocalization;
}

// Keeps a label showing the coins earned for each minute away, as in "12.3K/min".
class IdleIncomeSpeedView : public ViewBase<Game> {
public:
    explicit IdleIncomeSpeedView(Localization::TextLocalization& label);

protected:
    void OnUpdate(float deltaTime) override;

private:
    Localization::TextLocalization& _label;
    Big::BigDouble _speed;
};
