#pragma once

#include <functional>

#include "engine/motion/ease.h"
#include "engine/scene/handle.h"

class GameObject;

// One change over time, made by `Tweener` and set up in a chain:
// `Tweener::Scale(icon, 1.3F, 0.15F).With(Ease::InCirc).PingPong()`.
class Tween : public Tracked {
public:
    using Apply = std::function<void(float progress)>;

    // `begin` runs when the delay has passed; it notes the starting value and gives what changes it.
    Tween(GameObject& owner, float seconds, std::function<Apply()> begin);

    Tween& With(Ease ease);
    Tween& Delayed(float seconds);
    Tween& After(Tween& earlier);
    Tween& OnComplete(std::function<void()> action);

    // Goes there and back so many times, taking its time each way.
    Tween& PingPong(int times = 1);

    // Leaves the value where it is, and never completes.
    void Cancel() { _over = true; }

    bool IsRunning() const { return !_over && _owner; }
    bool BelongsTo(const GameObject& object) const { return _owner.Get() == &object; }
    void Advance(float deltaTime);

private:
    float length() const { return _seconds * static_cast<float>(_legs); }
    float progress() const;

    Handle<GameObject> _owner;
    Handle<Tween> _earlier;
    std::function<Apply()> _begin;
    Apply _apply;
    std::function<void()> _onComplete;
    Ease _ease = Ease::Linear;
    float _seconds;
    float _elapsed = 0;  // negative during the delay
    int _legs = 1;
    bool _over = false;
};
