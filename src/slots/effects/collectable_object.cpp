/*
 * Flies a pooled object from a given point back to its resting place and then hides it, which
 * frees it.
 */
#include "slots/effects/collectable_object.h"

#include <utility>

#include "engine/motion/tweener.h"
#include "engine/scene/game_object.h"

void CollectableObject::AnimateColleclableObject(Vec2 start, float delay) {
    constexpr float FLIGHT_SECONDS = 0.4F;
    constexpr float TILT = 25;

    GameObject& object = Object();
    // Call this only on an object at rest, since its present Position becomes the goal.
    const Vec2 restingPlace = std::exchange(object.Position, start);
    object.SetActive(true);
    Tweener::Rotate(object, TILT, FLIGHT_SECONDS).With(Ease::InSine).Delayed(delay);
    Tweener::Move(object, restingPlace, FLIGHT_SECONDS)
        .With(Ease::InSine)
        .Delayed(delay)
        .OnComplete([&object] { object.SetActive(false); });
}
