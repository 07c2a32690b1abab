#pragma once

#include "shell/hud/sliding_view.h"

class Button;
class ValueText;
namespace Localization {
class TextLocalization;
}

// The jukebox's corner of the HUD: the button that starts the long-term bonus, or, while that runs, the time
// left, the multiplier and the button that extends it.
class LongTermBonusCounterView : public SlidingView {
public:
    Button* StartLTB = nullptr;
    Localization::TextLocalization* StartText = nullptr;
    GameObject* PlaceholderGO = nullptr;  // the outline of a jukebox, until there is one
    GameObject* RunningGO = nullptr;      // holds the three below
    ValueText* TimeRemain = nullptr;
    ValueText* BonusMultiplier = nullptr;
    Button* ExtendLTB = nullptr;

    // The start button stands on the placeholder, and moves up here to make room for the jukebox.
    float RaisedStartY = 0;

protected:
    bool isWanted() const override;
    void OnUpdate(float deltaTime) override;

private:
    void refresh();
    void shine(float deltaTime);

    float _shineDelay = 0;
    float _shownBoost = 0;
};
