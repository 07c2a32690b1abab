#pragma once

#include "engine/events/event.h"

// Events of the shop and its tabs.
namespace ShopEvents {

// Open the shop.
inline constexpr Event<> SHOP_OPEN{"shop.open"};
// Close the shop.
inline constexpr Event<> SHOP_CLOSE{"shop.close"};
// Buy a shop item. Carries the item id.
inline constexpr Event<int> BUY_SHOP_ITEM{"buy.shop.item"};
// Coin tab chosen.
inline constexpr Event<> ENTER_SOFT_SHOP{"enter.soft.shop"};
// Heart tab chosen.
inline constexpr Event<> ENTER_RESET_SHOP{"enter.reset.shop"};
// Crystal-pack tab chosen.
inline constexpr Event<> ENTER_BUY_HARD{"enter.buy.hard"};
// Package tab chosen.
inline constexpr Event<> ENTER_LOTTERY{"enter.lottery"};
// Slots tab chosen.
inline constexpr Event<> ENTER_SLOTS_SHOP{"enter.slots.shop"};
// Settings tab chosen.
inline constexpr Event<> ENTER_SETTINGS{"enter.settings"};
// Crystal tab chosen.
inline constexpr Event<> ENTER_HARD_SHOP{"enter.hard.shop"};
// Encyclopedia tab chosen.
inline constexpr Event<> ENTER_WIKI{"enter.wiki"};
// Offer crystal packs. Carries the price that the crystals fell short of.
inline constexpr Event<double> OPEN_BUY_CRYSTALS_POPUP{"open.buy.crystals.popup"};
// Offer an animal level-up for crystals. Carries the crystal price of the level-up.
inline constexpr Event<int> OPEN_WIKI_LEVELUP_POPUP{"open.wiki.levelup.popup"};
// Open the package tab.
inline constexpr Event<> SHOW_GACHA{"show.gacha"};
// Open the encyclopedia.
inline constexpr Event<> SHOW_WIKI{"show.wiki"};
// Buy an animal level-up for crystals. Carries the animal id.
inline constexpr Event<int> BUY_LEVELUP{"buy.levelup"};
// Units bought in the shop. Carries the units and the slot id.
inline constexpr Event<int, int> PURCHASED_UNITS{"purchased.units"};
// A coin bonus was bought.
inline constexpr Event<> PURCHASED_SOFT_BONUS{"purchased.soft.bonus"};
// A heart bonus was bought.
inline constexpr Event<> PURCHASED_RESET_BONUS{"purchased.reset.bonus"};

}  // namespace ShopEvents
