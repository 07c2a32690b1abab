#pragma once

#include "shell/hud/sliding_view.h"

class Button;

// The jar that stands in the room while free crystals are waiting. A tap on it leads to their card.
class FreeCrystalsButtonView : public SlidingView {
public:
    static constexpr std::string_view SHOWUP_ANIMATION_STATE = "FreeCrystals_ShowUp";
    static constexpr std::string_view EXIT_ANIMATION_STATE = "FreeCrystals_Exit";

    FreeCrystalsButtonView() : SlidingView(SHOWUP_ANIMATION_STATE, EXIT_ANIMATION_STATE) {}

    // The gift is there, and has been taken. In between the jar comes and goes with the rest of the HUD.
    void Show();
    void Hide();

    Button* Jar = nullptr;

protected:
    bool isWanted() const override;
    void OnUpdate(float deltaTime) override;

private:
    Routine leave();

    bool _isTaken = false;
};
