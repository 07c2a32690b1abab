#pragma once

#include "core/model/edit_multiplier_mode.h"
#include "shell/hud/sliding_view.h"

class Button;
class Text;

// The selector of how many units one purchase buys: 1, 10 or MAX.
class EditMultiplierButtonView : public SlidingView {
public:
    Button* Selector = nullptr;
    Text* Multiplier = nullptr;

protected:
    bool isWanted() const override;
    void OnStart() override;

private:
    void onMultiplierPressed();
    void showMode(EditMultiplierMode mode);

    EditMultiplierMode _currentMode = EditMultiplierMode::one;
};
