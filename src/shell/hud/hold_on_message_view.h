#pragma once

#include "core/game.h"

// Covers the screen while an ad, a purchase or a cloud transfer is pending. It gives up after five seconds,
// so that an answer that never comes cannot lock the game.
class HoldOnMessageView : public ViewBase<Game> {
protected:
    void OnUpdate(float deltaTime) override;

private:
    float _currentTimer = 0;
};

GameObject& BuildHoldOnMessage(GameObject& canvas);
