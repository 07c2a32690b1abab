#pragma once

#include <string_view>

#include "core/game.h"
#include "platform/graphics/geometry.h"

class ValueText;

// A small label that stands by an object of the room while the room is at rest. The clock's waits until the
// tutorial has reached the clock, and the hot offer's also counts the offer's time down.
class ObjectHintView : public ViewBase<Game> {
public:
    static constexpr std::string_view CLOCK_KEY = "01.1_Ingame.Clock.Hint";
    static constexpr std::string_view OFFER_KEY = "01.1_Ingame.Offer.Hint";

    explicit ObjectHintView(std::string_view key) : _isClockHint(key == CLOCK_KEY) {}

    GameObject* HintBkg = nullptr;  // holds both texts
    ValueText* TimerTxt = nullptr;  // only on the offer's hint

protected:
    void OnUpdate(float deltaTime) override;

private:
    bool isWanted() const;

    bool _isClockHint;
};

// A hint centred on `at`, as wide as the text of `key`.
ObjectHintView& AddObjectHint(GameObject& parent, Vec2 at, std::string_view key);
