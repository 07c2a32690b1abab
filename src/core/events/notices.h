#pragma once

#include <string>

#include "core/numbers/big_double.h"
#include "engine/events/event.h"
#include "platform/time/date_time.h"

// Notices, which go to every controller through `Notify`.
namespace Notices {

// Credit production for a time away or a skip. Carries the time, and whether it pays at the idle rate.
inline constexpr Notice<TimeSpan, bool> UPDATE_SLOTS_PROGRESS{"update.slots.progress"};
// One slot's animal has departed in reset mode. Carries the slot id.
inline constexpr Notice<int> RESET_SLOT{"reset.slot"};
// Add a unit to a slot. Carries the slot id.
inline constexpr Notice<int> ADD_UNIT{"add.unit"};
// The departure animation has started.
inline constexpr Notice<> START_RESET_SLOTS{"start.reset.slots"};
// The start dialog is finished.
inline constexpr Notice<> START_DIALOG_COMPLETE{"start.dialog.complete"};
// The reset offer was closed while the next reset is still waiting.
inline constexpr Notice<> CHECK_RESET_NOTIFICATIONS{"check.reset.notifications"};
// The tutorial's long-term bonus step was skipped without a connection.
inline constexpr Notice<> SKIP_LONG_TERM_BONUS{"skip.long.term.bonus"};
// The tutorial's short-term bonus step was skipped without a connection.
inline constexpr Notice<> SKIP_SHORT_TERM_BONUS{"skip.short.term.bonus"};
// The coin purchase button was pressed.
inline constexpr Notice<> BUY_SOFT_CURRENCY{"buy.soft.currency"};
// The package opening is closed.
inline constexpr Notice<> HIDE_GACHA{"hide.gacha"};
// Light the new-level indication.
inline constexpr Notice<> INDICATE_NEW_LEVEL{"indicate.new.level"};
// Has no effect.
inline constexpr Notice<> RESET_SLOTS{"reset.slots"};
// Buy a package for crystals. Carries the item id and whether an animal is guaranteed.
inline constexpr Notice<int, bool> BUY_HARD_CURRENCY_GACHA_PACKAGE{"buy.hard.currency.gacha.package"};
// Buy a package for coins. Carries the price.
inline constexpr Notice<Big::BigDouble> BUY_SOFT_CURRENCY_GACHA_PACKAGE{"buy.soft.currency.gacha.package"};
// Open the maker's social page.
inline constexpr Notice<> GOTO_FB_PAGE{"goto.fb.page"};
// Rate the game.
inline constexpr Notice<> RATE_US{"rete.us"};
// Send an error report.
inline constexpr Notice<> SEND_ERROR_REPORT{"send.error.report"};
// Show the about popup.
inline constexpr Notice<> SHOW_ABOUT_US{"show.about.us"};
// Show the language popup.
inline constexpr Notice<> SHOW_LANGUAGE_SETTINGS{"show.language.settings"};
// Toggle the music.
inline constexpr Notice<> SWITCH_MUSIC{"switch.music"};
// Toggle the sound effects.
inline constexpr Notice<> SWITCH_SOUNDS{"switch.sounds"};
// Restore store purchases.
inline constexpr Notice<> RESTORE_PURCHASES{"restore.purchases"};
// The player agreed to a reminder. Carries "LongBonus" or "Reset".
inline constexpr Notice<std::string> REGISTER_FOR_NOTIFICATIONS{"register.for.notyfications"};
// The player declined a reminder. Carries "LongBonus" or "Reset".
inline constexpr Notice<std::string> REGISTER_FOR_NOTIFICATIONS_CANCELLED{
    "register.for.notyfications.cancelled"};
// The first item for crystals was bought since a store purchase. No controller acts on it.
inline constexpr Notice<> FIRST_HARD_ITEM_AFTER_PURCHASE{"first.hard.item.after.purchase"};

}  // namespace Notices
