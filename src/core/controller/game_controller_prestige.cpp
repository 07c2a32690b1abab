/*
 * Carries a prestige from the request to the new round. Reset mode first plays the opening
 * animations, then marks the model and empties the slots' charges. While the slots are being
 * reset, updateResetState works out whether they are all done and offers the result popup.
 * RESET_COMPLETE pays the hearts and wipes the run, and START_NEW_ROUND ends the mode.
 * IsResetSlotsModeActive spans the whole departure, while IsResetReady guards the payout, so the
 * two are cleared at different moments.
 */
#include <algorithm>
#include <utility>

#include "core/controller/game_controller.h"
#include "core/events/game_events.h"
#include "core/events/hot_offer_events.h"
#include "core/events/popup_events.h"
#include "core/events/slot_events.h"
#include "core/model/game_model.h"
#include "core/model/grants.h"
#include "services/notifications/notifications_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_container_view.h"
#include "shop/screen/shop_view.h"

namespace {

// The toast waits until the limousine has left and the bonus popup has closed.
constexpr double RESET_TOAST_DELAY = 5;

// Only the message is late; resetScore grants the hearts at once. The amount is taken by value
// because the routine outlives the call that started it.
Routine toastHeartsLater(Big::BigDouble hearts) {
    co_await Seconds(RESET_TOAST_DELAY);
    Grants::Toast(Currencies::Reset, hearts);
}

// Its animal, its lock and its activation cost stay.
void clearForNewRun(SlotModel& slot) {
    slot.IsReset = false;
    slot.Active = false;
    slot.IsAutomated = false;
    slot.SoftValue = slot.InitialSTBSoftValue = Big::BigDouble::ZERO;
    slot.CurrentTime = 0;
    // A cleared slot counts one unit, not none. The multipliers below also go to one, the factor
    // that changes nothing.
    slot.NumUnits = 1;
    slot.NumUnitsBonus = 0;
    slot.ProfitBonusMultiplier = 1;
    slot.ProfitShopBonusMultiplierBD = 1;
    slot.TimeBonusMultiplier = 1;
    slot.UnitNumberTimeBonusMultiplier = 1;
    slot.UnitNumberProfitBonusMultiplier = 1;
    slot.UnitCostBonusMultiplier = 1;
}

}  // namespace

void GameController::listenForPrestige() {
    Listen(SlotEvents::PLAY_CAR_ANIMATION, [] { View().PlayCarAnimation(); });
    Listen(PopupEvents::RESET_SCORE, [] { View().ShowStartResetAnimations(); });
    Listen(PopupEvents::ACTIVATE_RESET_MODE, &GameController::activateResetMode);
    Listen(PopupEvents::RESET_COMPLETE, &GameController::onResetComplete);
    Listen(GameEvents::START_NEW_ROUND, &GameController::onStartNewRound);
    // The rewarded way in ends in the same handler as the plain one, so both pass the same check.
    rewardOn(PopupEvents::REWARD_ACTIVATE_RESET_MODE, "Prestige", &GameController::activateResetMode);
    rewardOn(GameEvents::REWARD_DOUBLE_RESET_INCOME, "Double prestige reward",
             &GameController::doubleResetIncome);
}

void GameController::activateResetMode() {
    // The flag is raised in onStartResetSlots, not here, and stays up until the new round.
    if (Model().IsResetSlotsModeActive) return;
    View().RemoveAllPopups();
    View().ShowStartResetAnimations();
}

// Edit mode's buttons would cover the animals that are to be sent away, and its own button is hidden until
// the new run, so a prestige whose ad ends in edit mode leaves it.
void GameController::onStartResetSlots() {
    AudioManager::Instance().PlayAmbientSound(Music::DEPARTURE);
    // The exchange clears the flag and gives its old value, so the view is only touched if edit
    // mode was on.
    if (std::exchange(Model().IsEditModeActive, false)) View().HideEditMode();
    // While this is set, SlotController no longer updates the charges, but production in active
    // slots goes on.
    Model().IsResetSlotsModeActive = true;
    for (SlotModel& slot : Model().Slots) {
        slot.CurrentChargeLevel = 0;
        slot.IsCharged = false;
    }
}

// The result popup is the only way out of a prestige, so it comes back whatever has closed it, until the
// hearts are paid.
void GameController::updateResetState() {
    GameModel& model = Model();
    // Empty slots count as done: with three active and two of them reset the result is false, and
    // the third makes it true. It is also true with no active slot at all, so IsResetReady has to
    // be checked as well.
    model.AreAllSlotsReset = std::all_of(model.Slots.begin(), model.Slots.end(),
                                         [](const SlotModel& slot) { return !slot.Active || slot.IsReset; });
    if (!model.AreAllSlotsReset || !model.IsResetReady || model.IsVideoAdsPlaying) return;
    if (!View().PopUpContainerView->IsAnyDisplayed()) View().ShowResetPopup();
}

void GameController::doubleResetIncome() {
    if (!Model().IsResetReady) return;
    // Set ahead of the broadcast, because that leads to the payout in resetScore. It holds for one
    // prestige: onStartNewRound puts it back to 1.
    Model().ResetCurrencyAdsIncomeMultiplier = 2;
    Broadcast(PopupEvents::RESET_COMPLETE);
}

void GameController::onResetComplete() {
    // resetScore clears this flag, so a second RESET_COMPLETE pays nothing.
    if (!Model().IsResetReady) return;
    View().HideResetAnimations();
    resetScore();
}

void GameController::resetScore() {
    GameModel& model = Model();
    // Read before anything is cleared and kept, so that the toast, the grant and the overall total
    // all use the same number.
    const Big::BigDouble hearts = model.CurrentResetCurrencyIncome();
    StartRoutine(toastHeartsLater(hearts));
    ++model.CurrentResetNumber;
    Grants::Give(Currencies::Reset, hearts);
    model.ResetValueOverall += hearts;

    model.SoftValueOverall = Big::BigDouble::ZERO;
    model.SetSoftCurrency(Big::BigDouble::ZERO);
    model.AdditionalResetBonusPercent = 0;
    model.UsedShopBonusItems.clear();
    View().ShopView->Refresh();
    // With the flag down, updateSTBTimer shows no finish popup for a bonus that the prestige cut
    // short.
    model.IsShortTermBonusActive = false;
    model.ShortTermBonusDuration = 0;
    model.IsResetReady = false;
    for (SlotModel& slot : model.Slots) clearForNewRun(slot);
    // The loop has just made every slot inactive, so there is nothing to count.
    model.NumActiveSlots = 0;
    model.NextResetTime = GameRules::MaxNextResetTime;
}

void GameController::onStartNewRound() {
    GameModel& model = Model();
    AudioManager::Instance().PlayStartSound(Music::START, Music::MAIN);
    model.ResetCurrencyAdsIncomeMultiplier = 1;
    // The mode outlasts the payout and ends only here, with the new round.
    model.IsResetSlotsModeActive = false;
    if (model.CurrentTutorialStep == TutorialSteps::ShopReset_ResetTab) model.IsGachaShopFirstOpened = false;
    if (model.IslongTermBonusActive) View().ShowLTBIdleAnimaion();
    Broadcast(HotOfferEvents::SELECT_HOT_OFFER);
}

void GameController::onCheckResetNotifications() {
    if (!NotificationsController::IsNotificationsEnabled() && Model().CheckNotificationResetTime <= 0)
        View().ShowCheckResetNotificationPopup();
}
