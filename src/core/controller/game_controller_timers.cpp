/*
 * Moves the game's timers on by one frame. Two helpers do most of the counting: countDown runs a
 * remaining time to zero, and countUp fills a period and starts over. The methods around them read
 * and write the model's flags, so that an ending is acted on once, and tell the view, the audio or
 * the save handlers.
 */
#include "core/controller/game_controller.h"
#include "core/events/game_events.h"
#include "core/events/popup_events.h"
#include "core/model/game_model.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_container_view.h"

namespace {

// True from the frame after the one in which the time ran out.
template <class Time>
bool countDown(Time& timeLeft, float deltaTime) {
    // With 0.01 left and a frame of 0.02, this call leaves -0.01 and returns false; the next sets
    // 0 and returns true. It then stays true on every further call, so a caller that must act once
    // needs a flag of its own.
    const bool isOver = !(timeLeft > 0);
    timeLeft = isOver ? 0 : timeLeft - deltaTime;
    return isOver;
}

// True when the period is full; the count then starts again.
template <class Time>
bool countUp(Time& elapsed, double period, float deltaTime) {
    elapsed += deltaTime;
    if (elapsed < period) return false;
    // The excess is dropped: for a period of 10, reaching 10.01 goes back to 0, not to 0.01.
    elapsed = 0;
    return true;
}

}  // namespace

void GameController::updateTimers(float deltaTime) {
    updateSaveGameStateTimer(deltaTime);
    updateLTBTimer(deltaTime);
    updateSTBTimer(deltaTime);
    updateHotOfferTimer(deltaTime);
    updateNextResetTimer(deltaTime);
    updateNotificationCheckTimer(deltaTime);
    updateFreeCrystalsTimer(deltaTime);
    updateFriendsBoostTimer(deltaTime);
    updateTimeRewindForAdsTimer(deltaTime);
}

void GameController::updateSaveGameStateTimer(float deltaTime) {
    GameModel& model = Model();
    // The other timers here do not look at the pause themselves.
    if (model.IsPaused) return;
    if (countUp(model.SaveGameStateCurrentTime, GameRules::SaveGameStateMaxTime, deltaTime)) {
        Broadcast(GameEvents::SAVE_GAME);
    }
    // Counted apart from the ordinary save, so both may fall in the same frame.
    if (countUp(model.SaveBackupGameStateCurrentTime, GameRules::SaveBackupGameStateMaxTime, deltaTime)) {
        Broadcast(GameEvents::SAVE_GAME_BACKUP);
    }
}

void GameController::updateLTBTimer(float deltaTime) {
    GameModel& model = Model();
    if (!countDown(model.LongTermBonusDuration, deltaTime)) return;
    // Set on every frame without time left, even if the flag is already down. That matters after
    // time away, when updateAllTimers clears the flag but leaves the multiplier.
    model.LongTermBonusMultiplier = 1;
    if (!model.IslongTermBonusActive) return;
    model.IslongTermBonusActive = false;
    // A short-term bonus still running keeps its music.
    if (!model.IsShortTermBonusActive) AudioManager::Instance().PlayAmbientSound(Music::MAIN);
}

void GameController::updateSTBTimer(float deltaTime) {
    GameModel& model = Model();

    // The finish popup ends the bonus as it closes, but it may be swept away before it has opened.
    if (_isShortTermBonusEnding && !View().PopUpContainerView->IsDisplayed("STBFinishPopUp"))
        Broadcast(PopupEvents::DEACTIVATE_STB);

    // The countdown stands first in the condition, so it runs whether or not the bonus is active.
    if (!countDown(model.ShortTermBonusDuration, deltaTime) || !model.IsShortTermBonusActive) return;
    model.IsShortTermBonusActive = false;
    // Raised below the check for the popup, so the popup is first looked for in the next frame and
    // not before it has been asked for.
    _isShortTermBonusEnding = true;
    View().ShowSTBFinishPopUp();
}

void GameController::updateHotOfferTimer(float deltaTime) {
    GameModel& model = Model();
    // An index of -1 means no offer, and the time then stands still, because the right side is not
    // evaluated.
    if (model.CurrentHotOffer != -1 && countDown(model.HotOfferTimeLeft, deltaTime))
        model.CurrentHotOffer = -1;
}

void GameController::updateNextResetTimer(float deltaTime) {
    // The result is not needed here; the call just keeps the time from staying below zero.
    countDown(Model().NextResetTime, deltaTime);
}

void GameController::updateNotificationCheckTimer(float deltaTime) {
    countDown(Model().CheckNotificationLTBTime, deltaTime);
    countDown(Model().CheckNotificationResetTime, deltaTime);
}

void GameController::updateFreeCrystalsTimer(float deltaTime) {
    GameModel& model = Model();
    // Counting waits for the first activation and rests while crystals are on offer.
    if (!model.IsFreeCrystalsFirstActivated || model.IsFreeCrystalsActive) return;
    if (!countUp(model.FreeCrystalsCurrentTime, GameRules::FreeCrystalsMaxTime, deltaTime)) return;
    View().ShowFreeCrystalsButton();
    model.IsFreeCrystalsActive = true;
    model.IsFreeCrystalsForAdsActive = false;
}

void GameController::updateFriendsBoostTimer(float deltaTime) {
    GameModel& model = Model();
    if (!model.IsFriendsBoostModifier) return;
    if (countUp(model.FriendsBoostModifierCurrentTime, GameRules::FriendsBoostModifierMaxTime, deltaTime)) {
        // countUp has already set the elapsed time to zero, so the next boost gets a full period.
        model.IsFriendsBoostModifier = false;
    }
}

// Using the rewind is what sets this count back.
void GameController::updateTimeRewindForAdsTimer(float deltaTime) {
    GameModel& model = Model();
    if (model.IsTimeRewindRewardedActive) return;
    // Added by hand, since countUp would set the count back to zero as soon as it was full.
    model.TimeRewindRewardedCurrentTime += deltaTime;
    model.IsTimeRewindRewardedActive =
        model.TimeRewindRewardedCurrentTime >= GameRules::TimeRewindRewardedMaxTime;
}
