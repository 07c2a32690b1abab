/*
 * Holds the exact words that a shop item's Type is compared with, so the shop and tutorial checks
 * agree on them.
 */
#pragma once

#include <string_view>

// The effects that a shop item's `Type` can name.
namespace ShopItemTypes {
// The tutorial's first purchase must have this type, for slot 0 and at no more than 700 coins.
inline constexpr std::string_view AUTOMATE = "automate";
inline constexpr std::string_view ADDITIVE = "additive";
inline constexpr std::string_view PRICE = "price";
inline constexpr std::string_view PROFITS = "profits";
// The match is letter for letter: a changed spelling here would make rows with the present word
// count as unknown.
inline constexpr std::string_view START_PROFIT = "start_ptofit";
inline constexpr std::string_view ALL_PROFITS = "all_profits";
inline constexpr std::string_view START_PROFIT_ALL = "start_profit_all";
inline constexpr std::string_view ALL_PROFITS_PERMANENT = "all_profits_permanent";
inline constexpr std::string_view TIME = "time";
inline constexpr std::string_view ALL_TIME = "all_time";
inline constexpr std::string_view RESET_BOOST = "reset_boost";
inline constexpr std::string_view RESET_CURRENCY = "reset_currency";
inline constexpr std::string_view TIME_REWIND_4 = "time_rewind_4";
// The tutorial's time skip step accepts only this rewind type.
inline constexpr std::string_view TIME_REWIND_4_FREE = "time_rewind_4_free";
inline constexpr std::string_view TIME_REWIND_24 = "time_rewind_24";
inline constexpr std::string_view TIME_REWIND_24X7 = "time_rewind_24x7";
}  // namespace ShopItemTypes
