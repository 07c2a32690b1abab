#pragma once

#include "core/model/game_model.h"
#include "shell/widgets/value_text.h"

// Keeps a figure showing the hearts that a prestige would pay now.
class ResetCurrencyIconView : public ViewBase<Game> {
public:
    explicit ResetCurrencyIconView(ValueText& figure) : _figure(figure.Between("+")) {}

protected:
    void OnUpdate(float /*deltaTime*/) override { _figure.SetAmount(Model().CurrentResetCurrencyIncome()); }

private:
    ValueText& _figure;
};
