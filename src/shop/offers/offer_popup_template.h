#pragma once

#include <string_view>

#include "shell/kit/elements.h"

class OfferPopupView;

struct OfferPopupDesign {
    std::string_view Title;
    std::string_view Message;
    bool BringsAnimal = false;  // and a time skip
};

// The look of every offer of gifts, for a view that has just been added to a hidden root:
// `BuildOfferPopup(root.Hidden().Add<MyOfferView>(), {...})`.
void BuildOfferPopup(OfferPopupView& view, const OfferPopupDesign& design);

// The place that the popup leaves free for a countdown.
inline constexpr Spot OFFER_COUNTDOWN{{-500, -348}, {440, 96}, "TimeLeft"};

// The promise that a first purchase ends the ad breaks, named "NoAds".
GameObject& AddNoAdsMark(GameObject& parent, Vec2 at);

// A small tile that springs in after `delay`, with an icon in its upper part.
GameObject& AddGiftTile(GameObject& parent, const Spot& spot, std::string_view icon, Color color,
                        float delay);
