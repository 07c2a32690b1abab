#pragma once

#include <vector>

#include "core/game.h"

// The little coins that pop out of an animal when it is collected, to the left and the right by turns. Each
// coin's own animation makes it hop.
class CoinAnimationConrtainerView : public ViewBase<Game> {
public:
    static constexpr float ANIMATION_TIME = 1.2F;

    // Does nothing while every coin is out.
    void PlayAnimation();

    std::vector<GameObject*> CoinAnimationsPool;

private:
    float _direction = 1;
};
