#pragma once

#include <string>

#include "core/events/iap_item.h"
#include "engine/events/event.h"
#include "platform/services/store_product.h"

// Events of purchases for money.
namespace IAPEvents {

// Start a store purchase. Carries the store id and where it was started.
inline constexpr Event<std::string, IAPItem> BUY_IAP{"buy.iap"};
// A store purchase completed: grant it. Carries the store id and where it was started.
inline constexpr Event<std::string, IAPItem> PROCEED_IAP{"proceed.iap"};
// Report a completed purchase. Carries the product and the two flags of the revenue report.
inline constexpr Event<StoreProduct, bool, bool> IAP_SUCCESS{"iap.success"};
// The store service is ready.
inline constexpr Event<> IAP_INIT{"iap.initialized"};

}  // namespace IAPEvents
