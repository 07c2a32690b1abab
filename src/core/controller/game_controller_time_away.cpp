#include "core/controller/game_controller.h"
#include "core/events/notices.h"
#include "core/model/game_model.h"
#include "shell/main_view/game_view.h"

namespace {

// True when the time away was longer than the time left.
bool runDown(double& timeLeft, double seconds) {
    timeLeft -= seconds;
    if (timeLeft >= 0) return false;
    timeLeft = 0;
    return true;
}

void drainCharge(SlotModel& slot, double seconds) {
    slot.CurrentChargeLevel += static_cast<float>(seconds) * slot.CooldownSpeed();
    if (slot.CurrentChargeLevel > 0) return;
    slot.CurrentChargeLevel = 0;
    slot.IsCharged = false;
}

}  // namespace

// The caller credits what this gives: from here on the stamp follows the saves again.
TimeSpan GameController::takeTimeAway() {
    const TimeSpan timeAway = Model().TimeAway();
    Model().IsTimeAwayUncredited = false;
    Model().StampTime();
    return timeAway;
}

void GameController::updateTimeReward(TimeSpan timeAway, bool showMessage, bool isIdleState) {
    Notify(Notices::UPDATE_SLOTS_PROGRESS, timeAway, isIdleState);
    if (!showMessage) return;
    Model().LastTimeAway = timeAway;
    View().ShowDailyDoublePopup(true);
}

// The short-term bonus and the rewind's cooldown wait for the player to come back.
void GameController::updateAllTimers(double seconds) {
    GameModel& model = Model();
    if (runDown(model.LongTermBonusDuration, seconds)) model.IslongTermBonusActive = false;
    if (runDown(model.HotOfferTimeLeft, seconds)) model.CurrentHotOffer = -1;
    runDown(model.NextResetTime, seconds);
    runDown(model.CheckNotificationLTBTime, seconds);
    runDown(model.CheckNotificationResetTime, seconds);

    // The next frame finds out whether these two are full.
    if (model.IsFriendsBoostModifier) model.FriendsBoostModifierCurrentTime += seconds;
    if (model.IsFreeCrystalsFirstActivated && model.FreeCrystalsCurrentTime != 0) {
        model.FreeCrystalsCurrentTime += static_cast<float>(seconds);
    }

    for (SlotModel& slot : model.Slots) drainCharge(slot, seconds);
}
