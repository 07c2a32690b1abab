#pragma once

#include "core/game.h"

class Animator;

// Brings the gift box of the current hot offer onto the board while the screen is free, and takes it away.
class HotOfferButtonView : public ViewBase<Game> {
public:
    static constexpr const char* SHOWUP_ANIMATION = "ShowUp";
    static constexpr const char* EXIT_ANIMATION = "Exit";

    void OnPressed() const;

    // On the button's own object. It starts in the first state whenever that is activated, and deactivates
    // it at the end of the second.
    Animator* Motion = nullptr;

protected:
    void OnUpdate(float deltaTime) override;
};
