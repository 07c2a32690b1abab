#pragma once

#include "core/balance/hot_offer_data.h"
#include "core/events/daily_reward_bonus.h"
#include "engine/events/event.h"

// Events of the reward calendar.
namespace DailyRewardsEvents {

// Claim today's reward.
inline constexpr Event<DailyRewardBonus> CLAIM_DAILY_REWARD{"claim.daily.reward"};
// The popup's claim button was pressed.
inline constexpr Event<> DAILY_REWARD_CLAIM_INTENT{"daily.reward.claim.intent"};
// A new day's reward is open.
inline constexpr Event<> NEW_DAILY_REWARD_AVAILABLE{"new.daily.reward.available"};
// The calendar starts again.
inline constexpr Event<> GENERATE_DAILY_REWARDS{"generate.daily.rewards"};
// Grant the bought daily paid offer.
inline constexpr Event<HotOfferData> ACTIVATE_OFFER{"activate.offer"};

}  // namespace DailyRewardsEvents
