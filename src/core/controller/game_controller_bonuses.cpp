/*
 * Runs three boosts: the jukebox (LTB), the candy rain (STB) and the daily double. Each can be
 * started by a rewarded ad, and the first two also by a direct event that ends in the same
 * activation. The jukebox extends a duration in the model and plays its tune when its popup
 * closes. The candy rain multiplies the coins lying in the slots and later takes the uncollected
 * part back, so its start and its end must stay paired.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "core/controller/game_controller.h"
#include "core/events/hot_offer_events.h"
#include "core/events/popup_events.h"
#include "core/model/game_model.h"
#include "core/model/grants.h"
#include "engine/chance.h"
#include "engine/engine.h"
#include "platform/time/uptime_clock.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"

namespace {

constexpr double OFFER_AFTER_BONUS_CHANCE = 0.8;
constexpr double START_SOUND_CHANCE = 0.3;
constexpr int JUKEBOX_TUNES = 3;

// Proposes the offer about four times in five; otherwise whatever offer stands is left as it is.
void maybeProposeOffer(HotOffers offer) {
    if (Chance(OFFER_AFTER_BONUS_CHANCE)) Broadcast(HotOfferEvents::SET_HOT_OFFER, offer);
}

// In about three cases of ten the start piece is played with the main music given as its second
// track; otherwise the main music plays directly.
void returnToMainMusic() {
    AudioManager& audio = AudioManager::Instance();
    Chance(START_SOUND_CHANCE) ? audio.PlayStartSound(Music::START, Music::MAIN)
                               : audio.PlayAmbientSound(Music::MAIN);
}

}  // namespace

void GameController::listenForBonuses() {
    rewardOn(PopupEvents::REWARD_ACTIVATE_LTB, "Long Term Boost", &GameController::onLTBRewardedVideoSuccess);
    rewardOn(PopupEvents::REWARD_ACTIVATE_STB, "Short Term Boost", &GameController::activateSTB);
    rewardOn(PopupEvents::REWARD_IDLE_BONUS, "Double Idle Income", &GameController::activateDailyDoubleBonus);
    Listen(PopupEvents::ACTIVATE_LTB, &GameController::activateLTB);
    Listen(PopupEvents::LTB_CLOSED, &GameController::onLTBClosed);
    Listen(PopupEvents::ACTIVATE_STB, &GameController::activateSTB);
    Listen(PopupEvents::DEACTIVATE_STB, &GameController::onDeactivateShortTermBonus);
}

void GameController::activateLTB() {
    GameModel& model = Model();
    maybeProposeOffer(HotOffers::hot_offer_jukebox);
    View().RemoveAllPopups();

    // Adds to the time left, up to the cap: with 100 left, 50 to add and a cap of 120, the result
    // is 120.
    const double extended = std::min(model.LongTermBonusDuration + model.AdditionalLongTermBonusDuration,
                                     model.MaxLongTermBonusDuration);
    // A bonus that has run out begins with the starting duration, to which the cap is not applied.
    model.LongTermBonusDuration =
        model.LongTermBonusDuration > 0 ? extended : model.StartLongTermBonusDuration;
    model.IslongTermBonusActive = true;
    // Set on a first activation as well as on an extension. `onLTBClosed` takes it as the sign
    // that a new tune is due.
    model.IsLongTermBoostExtended = true;
    model.LongTermBonusMultiplier = GameRules::LongTermBonusMaxMultiplier;
    Grants::DrawBoostPackage(model.GuarantiedPackageFromAnyBoost);
}

// The popup has to come second, because `activateLTB` removes the popups on screen.
void GameController::onLTBRewardedVideoSuccess() {
    activateLTB();
    View().ShowLongTermBonusPopUp(true);
}

void GameController::onLTBClosed() {
    Model().IsLTBPopUpFirstOpened = true;
    View().ShowStartLTBAnimation();
    // Reads and clears the flag in one step, so closing the popup without a new activation leaves
    // the music alone.
    if (!std::exchange(Model().IsLongTermBoostExtended, false)) return;
    // The earlier routine would otherwise still be waiting for its own tune to end, and could
    // bring the main music back over the new one if both drew the same tune.
    if (_jukeboxTune) _jukeboxTune->Stop();
    _jukeboxTune = StartRoutine(playLTBSound());
}

Routine GameController::playLTBSound() {
    AudioManager& audio = AudioManager::Instance();
    const std::string tune = std::string(Music::JUKEBOX) + std::to_string(RandomInt(1, JUKEBOX_TUNES + 1));
    audio.PlayAmbientSound(tune);
    co_await Seconds(audio.GetClipDuration(tune));

    // A candy rain, a package or a prestige may have brought its own music since.
    if (audio.CurrentAmbientSound() == tune) returnToMainMusic();
}

// A prestige takes every coin away, so a candy rain whose ad ends during one has nothing to multiply, and
// would stay on the screen of the new run.
void GameController::activateSTB() {
    GameModel& model = Model();
    if (model.IsResetSlotsModeActive) return;
    View().RemoveAllPopups();
    View().ShowUI();
    // Begins only when no time is left. A second activation during a candy rain would otherwise
    // multiply the same coins again; as it is, it just plays the music once more.
    if (model.ShortTermBonusDuration == 0) beginShortTimeBonus();
    if (model.IsShortTermBonusActive) AudioManager::Instance().PlayAmbientSound(Music::SHORT_TERM_BONUS);
}

void GameController::beginShortTimeBonus() {
    GameModel& model = Model();
    model.IsShortTermBonusActive = true;
    model.ShortTimeBonusProfit = Big::BigDouble::ZERO;
    model.ShortTermBonusDuration = model.IngameBonusData.ShortTermBonusDuration;
    model.ShortTimeBonusProfitTimeMultiplier = model.IngameBonusData.ShortTimeBonusProfitTimeMultiplier;
    for (SlotModel& slot : model.Slots) {
        slot.STBIncomeCollected = false;
        slot.SoftValue *= model.ShortTermBonusFactor();
        // Recorded after the multiplication, so it includes what the bonus added. With 100 coins
        // and a factor of 5, it holds 500.
        slot.InitialSTBSoftValue = slot.SoftValue;
    }
    View().ShowShortTermBonus();
}

void GameController::onDeactivateShortTermBonus() {
    // Acts once for each bonus that has run out. A request that comes early or twice finds the
    // flag false and changes nothing.
    if (!std::exchange(_isShortTermBonusEnding, false)) return;
    GameModel& model = Model();
    model.IsSTBPopUpFirstOpened = true;
    deactivateShortTimeBonus();
    View().HideShortTermBonus();
    maybeProposeOffer(HotOffers::hot_offer_lollipop);
    Grants::DrawBoostPackage(model.GuarantiedPackageFromAnyBoost);
    if (!model.IsRated) onShowRateUsOnTimer();
}

// What the bonus added and the player did not collect is taken back; what was produced since stays.
void GameController::deactivateShortTimeBonus() {
    GameModel& model = Model();
    for (SlotModel& slot : model.Slots) {
        // Brings the slot's progress back from the bonus's time scale: 30 under a multiplier of 3
        // becomes 10.
        slot.CurrentTime /= model.IngameBonusData.ShortTimeBonusProfitTimeMultiplier;
        // Worked out while the slot still holds its starting value for the bonus, which the next
        // line clears.
        slot.SoftValue = slot.SoftValueWithoutSTB();
        slot.InitialSTBSoftValue = Big::BigDouble::ZERO;
    }
    returnToMainMusic();
}

void GameController::activateDailyDoubleBonus() {
    GameModel& model = Model();
    model.LastDailyDouble = Engine::Get().Host().Uptime.Now();
    // Multiplies what lies in the slots at this moment; later production is not touched here.
    for (SlotModel& slot : model.Slots) slot.SoftValue *= GameRules::DailyDoubleMultiplier;
    model.IsDailyDoubleVideoWatched = true;
    View().RemoveAllPopups();
    View().ShowIncomeDoubledPopup();
}
