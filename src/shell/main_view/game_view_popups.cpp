/*
 * Puts one method in front of each popup so that the rest of the game need not know template names
 * or events. Requests go through showPopup to PopUpContainerView, which builds a popup from the
 * template of that name the first time and reuses it afterwards. Methods that call RemoveAllPopups
 * first close what is open, while the others leave it there. Several methods read the model before
 * they act, to choose between templates or to show nothing at all.
 */
#include "core/events/analytics_events.h"
#include "core/events/game_events.h"
#include "core/events/popup_events.h"
#include "core/events/shop_events.h"
#include "core/model/game_model.h"
#include "engine/scene/game_object.h"
#include "features/gacha/gacha_popup_view.h"
#include "platform/system/log.h"
#include "services/notifications/notifications_controller.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_container_view.h"
#include "slots/player_level/player_level_view.h"

// The container takes submitEvent only when it first builds the popup, so a later call with
// another event for the same name has no effect on it. The message key is replaced on every call.
void GameView::showPopup(std::string_view name, Event<> submitEvent, std::string_view messageKey) {
    PopUpContainerView->ShowPopup(name, submitEvent, messageKey);
}

// This is a single pass. A popup that another one opens as it closes may still be there
// afterwards, which is why CloseEveryPopup repeats the call.
void GameView::RemoveAllPopups() {
    PopUpContainerView->HideAll();
}

// The gacha view is closed by its own call. The loop then goes on until no popup is open or
// awaited, with no frame passing between rounds, so it relies on Hide making IsOpen false at once.
void GameView::CloseEveryPopup() {
    if (GachaView->IsOpen()) GachaView->Hide();
    while (PopUpContainerView->IsAnyDisplayed()) RemoveAllPopups();
}

// Works even in the frame that asked for the popup: it then loses its awaited mark and does not
// open. Before the first showing this does nothing.
void GameView::HideSyncInProgressPopup() {
    PopUpContainerView->HidePopup("SyncInProgressPopup");
}

// An offer that comes at a bad moment is dropped, not put off, so the caller has to ask again. The
// checks stand before the shop and the popups are closed, so a refused offer leaves the screen as
// it was.
void GameView::ShowDailyDoublePopup(bool dailyDoubleOffer) {
    const GameModel& model = Model();
    if (!dailyDoubleOffer || model.IsGachaActive || model.IsResetSlotsModeActive ||
        model.IsShortTermBonusActive)
        return;
    if (model.IsShopActive) Broadcast(ShopEvents::SHOP_CLOSE);
    RemoveAllPopups();
    showPopup("DailyDoublePopup", PopupEvents::REWARD_IDLE_BONUS);
}

void GameView::ShowDailyRewardsOfferPopup() {
    RemoveAllPopups();
    showPopup("DailyRewardsOfferPopup");
}

void GameView::ShowHotOfferPopup() {
    RemoveAllPopups();
    // The model holds the offer as an int, hence the cast. Any value but the pet offer's leads to
    // HotOfferPopup.
    const bool isPet = Model().CurrentHotOffer == static_cast<int>(HotOffers::hot_offer_pet);
    showPopup(isPet ? "HotOfferPetPopup" : "HotOfferPopup");
}

// Shows exactly one of three popups. With checkNotificatons true, notifications off and
// CheckNotificationLTBTime at 0, it is LTBNotifyPopUp and the bonus popup is not shown in this
// call. Otherwise a LongTermBonusDuration of 30 gives LTBExtendPopUp and 0 gives LTBStartPopUp,
// both with the same submit event.
void GameView::ShowLongTermBonusPopUp(bool checkNotificatons) {
    const bool mayAsk = checkNotificatons && !NotificationsController::IsNotificationsEnabled();
    if (mayAsk && Model().CheckNotificationLTBTime <= 0) return showPopup("LTBNotifyPopUp");
    showPopup(Model().LongTermBonusDuration > 0 ? "LTBExtendPopUp" : "LTBStartPopUp",
              PopupEvents::REWARD_ACTIVATE_LTB);
}

void GameView::ShowNewAnimalPopup() {
    // Sent on every call, before the popup is asked for, so two calls for one animal report it
    // twice.
    Broadcast(AnalyticsEvents::UNIT_DISCOVERED, Model().CurrentAnimalIdToLevelUp);
    showPopup("NewAnimalPopup");
}

void GameView::ShowNoConnectionMessage() {
    RemoveAllPopups();
    // The event does nothing, but NoInternetPopupView adds its own handling of the button, which
    // closes all popups and can move the tutorial on.
    showPopup("NoInternetPopUp", PopupEvents::DO_NOTHING);
}

// With hideAll false, popups that are already open stay open beside this one.
void GameView::ShowRateUsPopup(bool hideAll) {
    if (hideAll) RemoveAllPopups();
    showPopup("RateUpPopup", PopupEvents::OPEN_APPLICATION_PAGE);
}

void GameView::ShowSTBStartPopUp() {
    if (!Model().IsShortTermBonusActive) showPopup("STBStartPopUp", PopupEvents::REWARD_ACTIVATE_STB);
}

void GameView::ShowSubscriptionPopup() {
    // This check comes before RemoveAllPopups, so a refused call closes nothing and only leaves a
    // line in the log.
    if (Model().IsSubscriptionActive) {
        return Log::Info("Game: Trying to show subscription popup while subscription is active");
    }
    Log::Info("Game: showing subscription popup");
    RemoveAllPopups();
    showPopup("SubscriptionPopup");
}

// One popup serves different failures, since the container sets the message key anew even on a
// popup it already knows.
void GameView::ShowSWWMessage(std::string_view messageKey) {
    showPopup("SomethingWentWrongPopUp", PopupEvents::DO_NOTHING, messageKey);
}

void GameView::ShowAboutUsPopup() {
    showPopup("AboutUsPopup", PopupEvents::DO_NOTHING);
}

void GameView::ShowLevelupAnimalPopup() {
    showPopup("AnimalLevelUpPopup");
}

void GameView::ShowBuyHardCurrencyPopup() {
    showPopup("BuyMoreCrystalsPopup", PopupEvents::BUY_HARD_CURRENCY);
}

void GameView::ShowDailyRewardsPopup() {
    showPopup("DailyRewardsPopup");
}

void GameView::ShowDailyTasksPopup() {
    showPopup("DailyTasksPopup");
}

void GameView::ShowExitPopup() {
    showPopup("ExitPopUp", GameEvents::QUIT_GAME);
}

void GameView::ShowFBConnectPopup() {
    showPopup("FBConnectPopUp");
}

void GameView::ShowFeedbackPopup() {
    showPopup("GiveFeedbackPopup", PopupEvents::OPEN_APPLICATION_FB_PAGE);
}

void GameView::ShowIncomeDoubledPopup() {
    showPopup("IcomeDoubledPopup", PopupEvents::DO_NOTHING);
}

void GameView::ShowIdleIncomeHintPopup() {
    showPopup("IdleIncomeHintPopup", PopupEvents::DO_NOTHING);
}

void GameView::ShowInviteFriendsPopup() {
    showPopup("InviteFriendsPopup");
}

void GameView::ShowLanguageSettingsPopup() {
    showPopup("LanguagePopup");
}

void GameView::ShowLocalOrCloudPopup() {
    showPopup("LocalOrCloudPopup");
}

void GameView::ShowMouseRewardPopup() {
    showPopup("MouseRewardPopup");
}

void GameView::ShowRestorePopup() {
    showPopup("PurchasesRestoredPopup");
}

void GameView::ShowNothingToRestorePopup() {
    showPopup("NothingToRestorePopup", PopupEvents::DO_NOTHING);
}

// endDeparture repeats this call frame after frame until the model leaves the reset mode, so
// whatever is done here must bear being done several times in a row.
void GameView::ShowResetBonusPopup() {
    constexpr float RANK_TIME = 15;
    PlayerLevel->AnimateRank(RANK_TIME);
    showPopup("ResetBonusPopup", PopupEvents::DO_NOTHING);
}

void GameView::ShowResetHintPopup() {
    showPopup("ResetHintPopup", PopupEvents::DO_NOTHING);
}

void GameView::ShowCheckResetNotificationPopup() {
    showPopup("ResetNotifyPopup");
}

void GameView::ShowResetAdsPopup() {
    showPopup("ResetPopUp");
}

void GameView::ShowResetPopup() {
    // ShowStartResetAnimations turns this hint on again when the prestige begins.
    ResetModeHintGO->SetActive(false);
    showPopup("StartResetPopUp");
}

void GameView::ShowSTBFinishPopUp() {
    showPopup("STBFinishPopUp", PopupEvents::DEACTIVATE_STB);
}

void GameView::ShowSelectAnimalPopup() {
    showPopup("SelectAnimalPopupView", PopupEvents::DO_NOTHING);
}

void GameView::ShowSWWIAPMessage() {
    showPopup("SomethingWentWrongIAPPopUp", PopupEvents::DO_NOTHING);
}

void GameView::ShowCloudSaveUnreadablePopup() {
    showPopup("CloudSaveUnreadablePopup", GameEvents::REPLACE_CLOUD_SAVE);
}

void GameView::ShowSyncCompletePopup() {
    showPopup("SyncCompletePopup");
}

// This popup and the next work in opposite directions: confirming here loads the cloud's save,
// confirming there writes the local one to the cloud. With the events swapped, the player would
// lose the save they chose to keep.
void GameView::ShowSyncConfirmCloudPopup() {
    showPopup("SyncConfirmCloudPopup", GameEvents::LOAD_FROM_CLOUD);
}

void GameView::ShowSyncConfirmLocalPopup() {
    showPopup("SyncConfirmLocalPopup", GameEvents::SAVE_TO_CLOUD);
}

void GameView::ShowSyncInProgressPopup() {
    showPopup("SyncInProgressPopup");
}

void GameView::ShowTBDMessage() {
    showPopup("TBDPopupView", PopupEvents::DO_NOTHING);
}

void GameView::ShowThankYouPopup() {
    showPopup("ThankYouPopup");
}

void GameView::ShowTimeSkipPopup() {
    showPopup("TimeSkipPopup", GameEvents::REWARD_TIME_REWIND);
}

void GameView::ShowWikiLevelUpPopup() {
    showPopup("WikiLevelUpPopup");
}
