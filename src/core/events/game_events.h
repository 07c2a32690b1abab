#pragma once

#include <string>

#include "core/model/currencies.h"
#include "core/numbers/big_double.h"
#include "engine/events/event.h"
#include "platform/time/date_time.h"

// Events of the game as a whole: saving, signing in, grants, hints and ads.
namespace GameEvents {

// The edit button was pressed: toggle edit mode.
inline constexpr Event<> EDIT_MODE_OPEN{"edit.mode.open"};
// Experience was added.
inline constexpr Event<> XP_ADDED{"xp.added"};
// Open one package. Carries whether an animal card is guaranteed.
inline constexpr Event<bool> OPEN_GACHA_PACKAGE{"open.gacha.package"};
// The balance data and the save are applied.
inline constexpr Event<> MODEL_DATA_LOADED{"model.data.loaded"};
// The package opening is closed.
inline constexpr Event<> HIDE_GACHA{"hide.gacha"};
// Experience passed the next level.
inline constexpr Event<> LEVEL_UP{"level.up"};
// Quit the application.
inline constexpr Event<> QUIT_GAME{"quit.game"};
// A reset is done; the new run begins.
inline constexpr Event<> START_NEW_ROUND{"start.new.round"};
// Write the backup save.
inline constexpr Event<> SAVE_GAME_BACKUP{"save.game.backup"};
// Write the local save.
inline constexpr Event<> SAVE_GAME{"save.game"};
// The local save is on the disk.
inline constexpr Event<> GAME_SAVED{"game.saved"};
// Writing the cloud copy failed.
inline constexpr Event<> CLOUD_SAVE_FILE_WRITE_FAILED{"cloud.save.file.write.failed"};
// Start the social login.
inline constexpr Event<> LOGIN_FACEBOOK{"login.facebook"};
// The social login succeeded.
inline constexpr Event<> FACEBOOK_LOGGED_IN{"facebook.logged.in"};
// Log out of the social network.
inline constexpr Event<> LOGOUT_FACEBOOK{"logout.facebook"};
// The social logout is done.
inline constexpr Event<> FACEBOOK_LOGGED_OUT{"facebook.logged.out"};
// Signed in to the cloud service.
inline constexpr Event<> FIREBASE_SIGNED_IN{"firebase.signed.in"};
// Signed out of the cloud service.
inline constexpr Event<> FIREBASE_SIGNED_OUT{"firebase.signed.out"};
// Ask the player to choose the local or the cloud copy.
inline constexpr Event<> RESOLVE_CLOUD_SAVE_CONFLICT{"resolve.cloud.save.conflict"};
// Upload the save.
inline constexpr Event<> SAVE_TO_CLOUD{"save.to.cloud"};
// Read the cloud copy afresh and then upload or ask, with the player watching.
inline constexpr Event<> SYNC_CLOUD_SAVE{"sync.cloud.save"};
// Ask whether this device's progress shall replace a cloud copy that cannot be read.
inline constexpr Event<> REPLACE_CLOUD_SAVE{"replace.cloud.save"};
// Apply the cloud copy.
inline constexpr Event<> LOAD_FROM_CLOUD{"load.from.cloud"};
// The game was begun anew or from the backup: its main save was not there or could not be read.
inline constexpr Event<> LOADED_WITHOUT_MAIN_SAVE{"loaded.without.main.save"};
// The cloud copy is about to replace the running game: drop whatever is under way for it.
inline constexpr Event<> GAME_ABANDONED{"game.abandoned"};
// Show the free-crystals button for the first time.
inline constexpr Event<> SHOW_FREE_CRYSTALS_BUTTON{"show.free.crustals.button"};
// Take the free crystals of the HUD button.
inline constexpr Event<> GET_FREE_CRYSTALS{"get.free.cristals"};
// Watch an ad for free crystals.
inline constexpr Event<> REWARD_GET_FREE_CRYSTALS{"get.free.crystals.ads"};
// The bonus mouse was caught.
inline constexpr Event<> MOUSE_CLICKED{"mouse.clicked"};
// The quick mouse was caught.
inline constexpr Event<> QUICK_MOUSE_CLICKED{"quick_mouse.clicked"};
// Watch an ad for the quick-mouse reward.
inline constexpr Event<> REWARD_MOUSE{"reward.mouse"};
// Fly-in toast of a gain. Carries the template and the text.
inline constexpr Event<std::string, std::string> SHOW_CURRENCY_HINT{"show.currency.hint"};
// Plain toast ("TaskHint"). Carries the template.
inline constexpr Event<std::string> SHOW_HINT{"show.hint"};
// Explain the idle income.
inline constexpr Event<> SHOW_IDLE_INCOME_HINT{"show.idle.income.hint"};
// Watch an ad to double the reset income.
inline constexpr Event<> REWARD_DOUBLE_RESET_INCOME{"double.reset.income"};
// A currency changed by a grant or a spend. Carries the currency and the amount, negative when spent.
inline constexpr Event<Currencies, Big::BigDouble> CURRENCY_UPDATED{"currency.updated"};
// Raise the permanent income multiplier.
inline constexpr Event<float> INCREASE_PERMANENT_PROFIT_MULTIPLIER{"increase.permanent.profit.multiplier"};
// Skip time: credit that much production.
inline constexpr Event<TimeSpan> REWIND_TIME{"rewind.time"};
// Watch an ad for a time rewind.
inline constexpr Event<> REWARD_TIME_REWIND{"rewind.time.rewarded"};
// A tutorial step is done. Carries the step.
inline constexpr Event<int> COMPLETE_TUTORIAL_STEP{"complete.tutorial.step"};
// A point where an interstitial may be shown. Carries the placement.
inline constexpr Event<std::string> SHOW_INTERSTITIAL{"show.interstitial"};

}  // namespace GameEvents
