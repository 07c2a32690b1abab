/*
 * Makes tweens for common properties and keeps them all in the engine's one list. Each helper
 * wraps its change in a function that the tween calls when it really starts; Step then advances
 * the list once a frame and drops those that are over or whose owner is gone.
 */
#include "engine/motion/tweener.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/graphics/graphic.h"

Tweener::Sequence& Tweener::Sequence::Append(Tween& tween) {
    // Each tween waits for the one appended before it, so the order of the calls is the order of
    // play.
    if (_last) tween.After(*_last);
    _last = &tween;
    return *this;
}

template <class T>
Tween& Tweener::change(GameObject& owner, T& value, T to, float seconds) {
    // Two stages: the outer function runs when the delay has passed and notes the value at that
    // moment, the inner one is called each frame. The value is held by reference, so it must live
    // as long as the owner.
    return add(owner, seconds, [&value, to]() -> Tween::Apply {
        return [&value, from = value, to](float progress) {
            // At the end the target is assigned directly, so no rounding from Lerp remains.
            value = progress == 1 ? to : Lerp(from, to, progress);
        };
    });
}

Tween& Tweener::Move(GameObject& object, Vec2 to, float seconds) {
    return change(object, object.Position, to, seconds);
}

Tween& Tweener::MoveX(GameObject& object, float to, float seconds) {
    return change(object, object.Position.X, to, seconds);
}

Tween& Tweener::MoveY(GameObject& object, float to, float seconds) {
    return change(object, object.Position.Y, to, seconds);
}

Tween& Tweener::Scale(GameObject& object, Vec2 to, float seconds) {
    return change(object, object.Scale, to, seconds);
}

Tween& Tweener::Rotate(GameObject& object, float degrees, float seconds) {
    return change(object, object.Rotation, degrees, seconds);
}

Tween& Tweener::Fade(GameObject& object, float alpha, float seconds) {
    return change(object, object.Alpha, alpha, seconds);
}

Tween& Tweener::Tint(Graphic& graphic, Color to, float seconds) {
    return change(graphic.Object(), graphic.Tint, to, seconds);
}

Tween& Tweener::Value(GameObject& owner, float from, float to, float seconds,
                      std::function<void(float)> apply) {
    // Here the start is fixed by the caller, not read when the tween begins.
    return add(owner, seconds, [from, to, apply = std::move(apply)]() -> Tween::Apply {
        return [from, to, apply](float progress) { apply(Lerp(from, to, progress)); };
    });
}

Tween& Tweener::Delay(GameObject& owner, float seconds, std::function<void()> action) {
    // With nothing to begin, the tween only counts time. The action takes the OnComplete slot, so
    // setting another on the result replaces it.
    return add(owner, seconds, {}).OnComplete(std::move(action));
}

void Tweener::Cancel(const GameObject& owner) {
    for (const auto& tween : Engine::Get().Tweens()._tweens) {
        // Only marks the tweens, since this may be called from an action while Step walks the
        // list; Step removes them afterwards.
        if (tween->BelongsTo(owner)) tween->Cancel();
    }
}

void Tweener::Step(float deltaTime) {
    // Actions may add tweens and so move the list's storage, hence the index. The count is taken
    // beforehand, so new tweens first advance in the next step.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) _tweens[i]->Advance(deltaTime);
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

Tween& Tweener::add(GameObject& owner, float seconds, std::function<Tween::Apply()> begin) {
    // Each tween has its own allocation, so the returned reference survives growth of the list,
    // but not the step that removes the tween.
    return *Engine::Get().Tweens()._tweens.emplace_back(
        std::make_unique<Tween>(owner, seconds, std::move(begin)));
}
