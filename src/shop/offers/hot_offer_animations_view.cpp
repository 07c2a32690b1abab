/*
 * Counts down while there is an offer and the screen is free, then plays the hop and draws a new
 * wait. At other times the count stands still and later goes on from where it was.
 */
#include "shop/offers/hot_offer_animations_view.h"

#include <algorithm>
#include <cmath>

#include "core/model/game_model.h"
#include "engine/chance.h"
#include "engine/motion/animator.h"

void HotOfferAnimationsView::OnUpdate(float deltaTime) {
    if (Model().CurrentHotOffer == -1 || !Model().IsScreenFree()) return;
    _timeLeft -= deltaTime;
    if (_timeLeft > 0) return;
    Motion->Play(IDLE1_STATE);
    restartWait();
}

void HotOfferAnimationsView::restartWait() {
    // A draw of 11.6 becomes 11, and one of exactly 12 is cut to 11 as well.
    _timeLeft = std::min(std::floor(Jitter(MinIdleTime, MaxIdleTime)), float{MaxIdleTime - 1});
}
