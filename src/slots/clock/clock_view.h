#pragma once

#include "core/game.h"

class Animator;
class Collider;

// The clock on the wall. A tap on it offers the time skip, and it runs and rings while one can be had.
class ClockView : public ViewBase<Game> {
public:
    static constexpr const char* INACTIVE_ANIMATION_STATE = "Inactive";
    static constexpr const char* IDLE_ANIM_STATE = "Idle";

    Animator* Motion = nullptr;
    Collider* TapArea = nullptr;

protected:
    void OnUpdate(float deltaTime) override;

private:
    static bool mayBeTapped();
    bool isPressed() const;
};
