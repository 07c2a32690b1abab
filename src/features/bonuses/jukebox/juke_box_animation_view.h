#pragma once

#include "core/game.h"

// Times the jukebox's first seconds in the room, during which it keeps up its lively dance.
class JukeBoxAnimationView : public ViewBase<Game> {
public:
    static constexpr float FirstAnimationDuration = 4;

    bool FirstIdlePlaying() const { return _currentAnimationTime < FirstAnimationDuration; }

protected:
    void OnEnable() override { _currentAnimationTime = 0; }
    void OnUpdate(float deltaTime) override {
        if (FirstIdlePlaying()) _currentAnimationTime += deltaTime;
    }

private:
    float _currentAnimationTime = 0;
};
