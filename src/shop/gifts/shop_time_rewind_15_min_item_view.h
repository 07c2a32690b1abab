#pragma once

#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "shop/gifts/gift_card_view.h"

// The first card of the crystal tab: a quarter of an hour skipped for watching an ad.
class ShopTimeRewind15MinItemView : public GiftCardView {
protected:
    State state() const override { return Model().IsTimeRewindRewardedActive ? State::Ad : State::Waiting; }
    Event<> request() const override { return GameEvents::REWARD_TIME_REWIND; }
    double secondsLeft() const override {
        return GameRules::TimeRewindRewardedMaxTime - Model().TimeRewindRewardedCurrentTime;
    }
};
