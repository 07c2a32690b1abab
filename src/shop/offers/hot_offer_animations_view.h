#pragma once

#include "core/game.h"

class Animator;

// Makes the gift box hop every so often.
class HotOfferAnimationsView : public ViewBase<Game> {
public:
    static constexpr const char* IDLE1_STATE = "Idle1";
    static constexpr int MinIdleTime = 7;
    static constexpr int MaxIdleTime = 12;  // never reached

    Animator* Motion = nullptr;

protected:
    void OnCreate() override { restartWait(); }
    void OnUpdate(float deltaTime) override;

private:
    void restartWait();

    float _timeLeft = 0;
};
