/*
 * Turns named objects or pixels into touches on the driver, each a press, perhaps some movement,
 * and a lift. Names are resolved by Aim() at the moment of the touch, and every gesture ends in
 * lift(), which records the time that SecondsAtRest() counts from.
 */
#include "playtest/autoplay/finger.h"

#include "playtest/driver.h"

namespace {

constexpr double TOUCH_SECONDS = 0.25;
constexpr double LONGEST_HOLD_SECONDS = 1.5;
constexpr int FRAMES_BETWEEN_SWIPE_POINTS = 8;
constexpr int DRAG_FRAMES = 15;

}  // namespace

std::optional<Vec2> Finger::Aim(std::string_view name) const {
    const auto object = _game.Find(name);
    return object && object->Tappable ? std::optional(object->Area.Centre()) : std::nullopt;
}

bool Finger::Tap(std::string_view name) {
    const auto pixel = Aim(name);
    if (pixel) Tap(*pixel);
    return pixel.has_value();
}

bool Finger::HoldUntil(std::string_view name, const std::function<bool()>& isEnough) {
    const auto pixel = Aim(name);
    if (!pixel) return false;
    _game.Down(*pixel);
    // The condition is checked while the finger is down, with 1.5 seconds as the limit. The result
    // is true even if the condition was not met.
    _game.WaitUntil(isEnough, LONGEST_HOLD_SECONDS);
    lift();
    return true;
}

void Finger::Tap(Vec2 pixel) {
    _game.Down(pixel);
    lift();
}

void Finger::Swipe(std::span<const Vec2> path) {
    // The path must hold at least one point; with just one, this is a tap.
    _game.Down(path.front());
    for (std::size_t i = 1; i < path.size(); ++i) slide(path[i - 1], path[i], FRAMES_BETWEEN_SWIPE_POINTS);
    lift();
}

void Finger::Drag(Vec2 from, Vec2 to) {
    _game.Down(from);
    slide(from, to, DRAG_FRAMES);
    Rest();
    lift();
}

void Finger::Rest() {
    _game.Wait(TOUCH_SECONDS);
}

double Finger::SecondsAtRest() const {
    return _game.Engine().Time() - _liftedAt;
}

void Finger::slide(Vec2 from, Vec2 to, int frames) {
    // Starts at 1 because the press was already at `from`, and ends exactly on `to`.
    for (int frame = 1; frame <= frames; ++frame)
        _game.Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
}

// Going down and up has taken two frames of the touch's time.
void Finger::lift() {
    _game.Up();
    // Taken before the closing wait, so that wait already counts as rest.
    _liftedAt = _game.Engine().Time();
    _game.Wait(TOUCH_SECONDS - 2.0 / Driver::FRAMES_PER_SECOND);
}
