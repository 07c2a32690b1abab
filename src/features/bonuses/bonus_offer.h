#pragma once

#include <string_view>

#include "engine/events/event.h"

class PopUpView;

// What a bonus's start popup says and asks for. Each has two: for an ad, and free while the tutorial is
// teaching it.
struct BonusOffer {
    std::string_view MessageKey;
    std::string_view ButtonKey;
    Event<> Request;
    bool NeedsAd;

    void PresentOn(PopUpView& popup) const;
};
