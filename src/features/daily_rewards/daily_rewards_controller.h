#pragma once

#include <optional>

#include "core/events/daily_reward_bonus.h"
#include "core/game.h"
#include "shop/offers/offer_gifts.h"

// Runs the reward calendar: pays the day's cell and moves on to the next on a later day. Missed days are not
// lost; the current cell waits until it is claimed. It also grants the calendar's paid offer.
class DailyRewardsController : public ControllerBase<Game> {
protected:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;

private:
    void openNextCell();
    void onDailyRewardClaim(const DailyRewardBonus& bonus);
    void payCurrencies(const DailyRewardBonus& bonus);
    void payCards(AnimalsSettingsData& animal, int cards);

    void onActivateOffer(const HotOfferData& offer);
    void onShowOfferRewardNotifications();
    void forgetOffer();

    struct GrantedOffer {
        OfferGifts Gifts;
        int AnimalId;
    };

    // Shown once the player has been thanked.
    std::optional<GrantedOffer> _grantedOffer;
};
