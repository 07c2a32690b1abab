#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/graphics/geometry.h"

class Driver;

// A person's finger: it touches only what is on screen and within reach, about four times a second. Every
// gesture runs the game for as long as it takes, and ends with the finger lifted.
class Finger {
public:
    explicit Finger(Driver& game) : _game(game) {}

    // Where a touch would reach the object, if it would.
    std::optional<Vec2> Aim(std::string_view name) const;

    // These two are false, and take no time, if the object cannot be touched.
    bool Tap(std::string_view name);
    bool HoldUntil(std::string_view name, const std::function<bool()>& isEnough);

    void Tap(Vec2 pixel);
    void Swipe(std::span<const Vec2> path);

    // Drags a list and stops before letting go, so that it does not coast.
    void Drag(Vec2 from, Vec2 to);

    // Lets the time of one touch pass.
    void Rest();

    double SecondsAtRest() const;

private:
    void slide(Vec2 from, Vec2 to, int frames);
    void lift();

    Driver& _game;
    double _liftedAt = 0;
};
