#pragma once

#include <cstddef>

#include "core/game.h"

class ParticleSystem;

// Keeps a trail of sparkles under one of the fingers on the screen.
class SwipeTrailView : public ViewBase<Game> {
public:
    SwipeTrailView(std::size_t touchIndex, ParticleSystem& trail) : _touchIndex(touchIndex), _trail(trail) {}

protected:
    void OnUpdate(float deltaTime) override;

private:
    std::size_t _touchIndex;
    ParticleSystem& _trail;
};
