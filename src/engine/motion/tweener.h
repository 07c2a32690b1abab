#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/motion/tween.h"
#include "platform/graphics/geometry.h"

class Graphic;

// Makes and runs tweens. A tween starts from the value it finds when its delay has passed, goes on while
// its object is hidden, and ends with that object. Its callbacks may therefore use what lives as long.
class Tweener {
public:
    // Tweens that follow one another.
    class Sequence {
    public:
        explicit Sequence(GameObject& owner) : _owner(owner) {}

        Sequence& Append(Tween& tween);
        Sequence& Wait(float seconds) { return Append(Delay(_owner, seconds, {})); }
        Sequence& Call(std::function<void()> action) { return Append(Delay(_owner, 0, std::move(action))); }

    private:
        GameObject& _owner;
        Tween* _last = nullptr;
    };

    static Tween& Move(GameObject& object, Vec2 to, float seconds);
    static Tween& MoveX(GameObject& object, float to, float seconds);
    static Tween& MoveY(GameObject& object, float to, float seconds);
    static Tween& Scale(GameObject& object, Vec2 to, float seconds);
    static Tween& Scale(GameObject& object, float to, float seconds) {
        return Scale(object, {to, to}, seconds);
    }
    static Tween& Rotate(GameObject& object, float degrees, float seconds);
    static Tween& Fade(GameObject& object, float alpha, float seconds);
    static Tween& Tint(Graphic& graphic, Color to, float seconds);
    static Tween& Value(GameObject& owner, float from, float to, float seconds,
                        std::function<void(float)> apply);
    static Tween& Delay(GameObject& owner, float seconds, std::function<void()> action);

    static void Cancel(const GameObject& owner);

    void Step(float deltaTime);
    int Count() const { return static_cast<int>(_tweens.size()); }

private:
    static Tween& add(GameObject& owner, float seconds, std::function<Tween::Apply()> begin);

    template <class T>
    static Tween& change(GameObject& owner, T& value, T to, float seconds);

    std::vector<std::unique_ptr<Tween>> _tweens;
};
