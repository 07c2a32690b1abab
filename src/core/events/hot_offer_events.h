#pragma once

#include "core/balance/hot_offer_data.h"
#include "engine/events/event.h"

// Events of the hot offers and the subscription.
namespace HotOfferEvents {

// Choose the current hot offer (at start-up and at each new run).
inline constexpr Event<> SELECT_HOT_OFFER{"select.hotoffer"};
// Make this offer kind the current one.
inline constexpr Event<HotOffers> SET_HOT_OFFER{"set.hot.offer"};
// Grant a bought hot offer.
inline constexpr Event<HotOfferData> ACTIVATE_HOT_OFFER{"activate.hot.offer"};
// Grant the bought subscription.
inline constexpr Event<HotOfferData> ACTIVATE_SUBSCRIPTION{"activate.subscription"};
// Apply the lasting bonuses of bought offers again.
inline constexpr Event<> ACTIVATE_DURABLE_BONUSES{"active.durable.bonuses"};

}  // namespace HotOfferEvents
