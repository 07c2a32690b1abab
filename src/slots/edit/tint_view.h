#pragma once

#include "core/game.h"

// Fades its object, a veil over the room, in while edit mode is open.
class TintView : public ViewBase<Game> {
protected:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

private:
    bool _isVisible = false;
};
