#pragma once

#include "engine/events/event.h"

// Requests to show popups, and the answers that popups give.
namespace PopupEvents {

// A popup was hidden.
inline constexpr Event<> POPUP_CLOSE{"popup.close"};
// The submit event of popups that need none.
inline constexpr Event<> DO_NOTHING{"do.nothing"};
// Watch an ad for the long-term bonus.
inline constexpr Event<> REWARD_ACTIVATE_LTB{"activate.long.term.bonus"};
// Start the long-term bonus without an ad.
inline constexpr Event<> ACTIVATE_LTB{"activate.long.lerm.bonus.ads.free"};
// A long-term bonus popup was closed.
inline constexpr Event<> LTB_CLOSED{"longterm.boost.closed"};
// Watch an ad for the short-term bonus.
inline constexpr Event<> REWARD_ACTIVATE_STB{"activate.short.term.bonus"};
// Start the short-term bonus without an ad.
inline constexpr Event<> ACTIVATE_STB{"activate.short.term.bonus.ads.free"};
// The short-term bonus is over.
inline constexpr Event<> DEACTIVATE_STB{"deactivate.short.term.bonus"};
// Watch an ad to reset now.
inline constexpr Event<> REWARD_ACTIVATE_RESET_MODE{"activate.reset.ads"};
// Reset now without an ad.
inline constexpr Event<> ACTIVATE_RESET_MODE{"activate.reset.mode"};
// Take the reset income and end the run.
inline constexpr Event<> RESET_COMPLETE{"reset.complete"};
// The thank-you popup was confirmed.
inline constexpr Event<> HIDE_THANKYOU_POPUP{"hide.thankyou.popup"};
// Open the crystal packs.
inline constexpr Event<> BUY_HARD_CURRENCY{"buy.hard.currency"};
// Open the store review page.
inline constexpr Event<> OPEN_APPLICATION_PAGE{"open.application.page"};
// Show the feedback popup.
inline constexpr Event<> GIVE_FEEDBACK{"give.feedback"};
// Open the maker's social page.
inline constexpr Event<> OPEN_APPLICATION_FB_PAGE{"open.application.fb.page"};
// Watch an ad to double the idle income.
inline constexpr Event<> REWARD_IDLE_BONUS{"activate.dayly.double.bonus"};
// Start the reset animations.
inline constexpr Event<> RESET_SCORE{"reset.score"};
// Show the current hot offer.
inline constexpr Event<> SHOW_HOT_OFFER{"show.hot.offer"};
// Show the subscription offer.
inline constexpr Event<> SHOW_SUBSCRIPTION_OFFER{"show.subscription.offer"};
// The subscription offer was closed.
inline constexpr Event<> HIDE_SUBSCRIPTION_OFFER{"hide.subscription.offer"};
// Show the long-term bonus popup.
inline constexpr Event<> SHOW_LONG_TERM_BONUS_POPUP{"show.long.term.bonus.popup"};
// Show the short-term bonus popup.
inline constexpr Event<> SHOW_SHORT_TERM_BONUS_POPUP{"show.short.term.bonus.popup"};
// Explain the hearts.
inline constexpr Event<> RESET_CURRENCY_HELP_OPEN{"reset.currency.help.open.open"};
// Show the reset offer.
inline constexpr Event<> SHOW_RESET_POPUP{"show.reset.popup"};
// Show the daily rewards.
inline constexpr Event<> SHOW_DAILY_REWARD_POPUP{"show.daily.reward.popup"};
// Show the daily tasks.
inline constexpr Event<> SHOW_DAILY_TASKS_POPUP{"show.daily.tasks.popup"};
// Ask for a rating.
inline constexpr Event<> SHOW_RATEUS_POPUP{"show.rateus.popup"};
// The free-crystals button was tapped.
inline constexpr Event<> SHOW_FREE_CRYSTALS_POPUP{"show.free.cristaals.popup"};
// The clock was tapped: offer a time rewind.
inline constexpr Event<> SHOW_TIME_SKIP_POPUP{"show.free.time.skip.popup"};
// Offer the social login.
inline constexpr Event<> SHOW_FBCONNECT_POPUP{"show.fbconnect.popup"};
// The popup backdrop was tapped.
inline constexpr Event<> POPUP_BACKGROUND_CLICKED{"popup.tint.clicked"};
// Invite friends.
inline constexpr Event<> SHOW_INVITE_FRIENDS_POPUP{"show.invite.friends.popup"};
// Watch an ad to double the friends bonus.
inline constexpr Event<> REWARD_BOOST_FRIENDS_BONUS{"reward.boost.friends.bonus"};

}  // namespace PopupEvents
