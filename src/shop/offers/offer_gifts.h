#pragma once

#include "core/numbers/big_double.h"
#include "engine/scene/routine.h"

class GameModel;
struct HotOfferData;

// What a paid offer brings once. Coins and hearts are multiples of what the player holds, so the popup and
// the grant each work them out for their own moment.
struct OfferGifts {
    static OfferGifts Of(const HotOfferData& offer, const GameModel& model);

    // The time skip saves the game, so this belongs at the end of a grant.
    void Grant() const;

    Big::BigDouble Soft;
    double Hard = 0;
    Big::BigDouble Reset;
    double Packages = 0;
    float Hours = 0;  // of production
};

// The toasts of the four currencies, one after the other.
Routine ShowGiftToasts(OfferGifts gifts);
