/*
 * Sends a coin from a fixed pool sideways on each call; a coin is free while its object is
 * inactive.
 */
#include "slots/ingame/coin_animation_conrtainer_view.h"

#include <algorithm>

#include "engine/chance.h"
#include "engine/motion/tweener.h"
#include "engine/scene/camera.h"

void CoinAnimationConrtainerView::PlayAnimation() {
    constexpr float MIN_X_OFFSET = 0.75F * Camera::UNIT;
    constexpr float MAX_X_OFFSET = 2.5F * Camera::UNIT;

    const auto free = std::ranges::find(CoinAnimationsPool, false, &GameObject::IsActive);
    if (free == CoinAnimationsPool.end()) return;
    GameObject& coin = **free;
    coin.At(0, 0).SetActive(true);
    // Flipped before use, so the first coin goes to the negative side.
    _direction = -_direction;
    // Hiding the coin at the end is what returns it to the pool.
    Tweener::MoveX(coin, _direction * Jitter(MIN_X_OFFSET, MAX_X_OFFSET), ANIMATION_TIME)
        .With(Ease::OutSine)
        .OnComplete([&coin] { coin.SetActive(false); });
}
