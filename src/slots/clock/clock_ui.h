#pragma once

#include "core/game.h"

// Marks the clock's place on the canvas for the tutorial's hand, until the tutorial is past the clock.
class ClockUI : public ViewBase<Game> {
public:
    GameObject* Clock = nullptr;

protected:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;
};
