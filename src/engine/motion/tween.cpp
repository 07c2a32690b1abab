/*
 * Advances one value change through its delay, its legs there and back, and its completion. A
 * tween waits while the one before it runs, then takes over the time left from it. The starting
 * value is fetched only once the delay has passed.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/game_object.h"

Tween::Tween(GameObject& owner, float seconds, std::function<Apply()> begin)
    : _owner(&owner), _begin(std::move(begin)), _seconds(seconds) {}

Tween& Tween::With(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::Delayed(float seconds) {
    // The delay is time below zero, so this replaces the elapsed time and does not add to it.
    _elapsed = -seconds;
    return *this;
}

Tween& Tween::After(Tween& earlier) {
    _earlier = &earlier;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    _onComplete = std::move(action);
    return *this;
}

Tween& Tween::PingPong(int times) {
    _legs = 2 * times;
    return *this;
}

void Tween::Advance(float deltaTime) {
    if (!IsRunning() || (_earlier && _earlier->IsRunning())) return;
    // The frame in which the earlier tween ended is shared with it, or a sequence would run fast.
    const Tween* earlier = std::exchange(_earlier, {}).Get();
    // If the earlier tween lasts 1 second and stands at 1.02, this one starts with 0.02. One
    // canceled early leaves nothing over, hence the floor at 0.
    _elapsed += earlier ? std::max(earlier->_elapsed - earlier->length(), 0.F) : deltaTime;
    if (_elapsed < 0) return;
    if (_begin) _apply = std::exchange(_begin, nullptr)();

    // The small tolerance absorbs rounding in the summed frame times.
    const bool ends = _elapsed + 1e-5F >= length();
    // The end value is exact: 1 after an odd number of legs, 0 after there and back. A tween of
    // zero seconds ends at once, so progress never divides by zero.
    if (_apply) _apply(ends ? static_cast<float>(_legs % 2) : Eased(_ease, progress()));
    // If applying the value canceled the tween, _over is already set and the action does not run.
    if (ends && !std::exchange(_over, true) && _onComplete) _onComplete();
}

float Tween::progress() const {
    // Odd legs run backwards: with 0.2 seconds a leg, 0.3 seconds is 1.5 legs and gives 0.5.
    const float leg = std::fmod(_elapsed / _seconds, 2.F);
    return leg <= 1 ? leg : 2 - leg;
}
