#pragma once

// The place where a store purchase was started, which decides how it is granted.
enum class IAPItem { ShopItem, HotOffer, DailyRewardsOffer, SubscriptionOffer };
