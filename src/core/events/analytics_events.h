#pragma once

#include <string>

#include "engine/events/event.h"

// Events that only the analytics listen to.
namespace AnalyticsEvents {

// The last tutorial step was done.
inline constexpr Event<> TUTORIAL_COMPLETED{"tutorial.completed"};
// A slot became charged. Carries the slot id.
inline constexpr Event<int> SLOT_CHARGED{"slot.charged"};
// Writing the backup save failed.
inline constexpr Event<> BACKUP_SAVE_FILE_WRITE_FAILED{"backup.save.file.write.failed"};
// Writing the local save failed.
inline constexpr Event<> SAVE_FILE_WRITE_FAILED{"save.file.write.failed"};
// The backup save is unreadable.
inline constexpr Event<> BACKUP_SAVE_FILE_CORRUPTED{"backup.save.file.corrupted"};
// The local save is unreadable.
inline constexpr Event<> SAVE_FILE_CORRUPTED{"save.file.corrupted"};
// A returning player's play began.
inline constexpr Event<> SESSION_STARTED{"session.started"};
// The ninth slot was opened.
inline constexpr Event<> LOTTERY_UNLOCK{"lottery.unlock"};
// Friends were invited.
inline constexpr Event<> FRIENDS_ADDED{"friends.added"};
// The two types of ad.
inline constexpr const char* REWARDED_VIDEO = "Rew";
inline constexpr const char* INTERSTITIAL = "Int";
// An ad was requested or completed. Carries its type, whether it is completed, the placement.
inline constexpr Event<std::string, bool, std::string> AD{"ad"};
// An animal was seen for the first time. Carries the animal id.
inline constexpr Event<int> UNIT_DISCOVERED{"discover.unit"};
// Crystals came from a purchase. Carries the crystals.
inline constexpr Event<int> HARD_CURRENCY_PURCHASED{"hard.currency.purchased"};
// Crystals were earned in play. Carries the crystals.
inline constexpr Event<int> HARD_CURRENCY_EARNED{"hard.currency.earned"};
// The player opted in to notifications.
inline constexpr Event<> NOTIFICATIONS_ENABLED{"notifications.enabled"};

}  // namespace AnalyticsEvents
