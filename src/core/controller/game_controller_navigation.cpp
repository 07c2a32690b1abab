/*
 * Turns events and notices into popups, hints and outside pages. Many events map straight to one
 * view method, while others first check the model, for example for a popup already on screen. The
 * subscription offer waits in a routine until the game is initialized. Rating prompts share
 * `askForRating`, which stamps the time that the next timed prompt is measured from.
 */
#include "core/controller/game_controller.h"
#include "core/economy/slot_controller.h"
#include "core/events/game_events.h"
#include "core/events/iap_events.h"
#include "core/events/notices.h"
#include "core/events/popup_events.h"
#include "core/model/game_model.h"
#include "core/utility.h"
#include "engine/engine.h"
#include "platform/system/device.h"
#include "platform/time/device_clock.h"
#include "platform/time/uptime_clock.h"
#include "services/outside_services.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"
#include "slots/hints/slot_hint_container_view.h"

void GameController::listenForNavigation() {
    Listen(GameEvents::SHOW_CURRENCY_HINT, &GameController::onShowCurrencyHint);
    Listen(GameEvents::SHOW_HINT, &GameController::onShowHint);
    // Needs the `SlotController` pointer that `OnStart` fetches before it registers listeners. The
    // slot id is turned into the animal's id, by which the hint is shown.
    SlotController->MilestoneReached.Add(*this, [](int slotId, const UnitNuberBonusData& milestone) {
        View().SlotHintContainer->ShowSlotHint(Model().Slots.at(slotId).AnimalId, milestone);
    });
    // Ties an event without arguments to a view method without arguments. The method pointer is
    // captured by value, since this helper's parameters are gone when the event arrives.
    const auto opens = [this](Event<> event, void (GameView::*show)()) {
        Listen(event, [show] { (View().*show)(); });
    };
    opens(PopupEvents::GIVE_FEEDBACK, &GameView::ShowFeedbackPopup);
    opens(PopupEvents::SHOW_SUBSCRIPTION_OFFER, &GameView::ShowSubscriptionPopup);
    opens(PopupEvents::SHOW_SHORT_TERM_BONUS_POPUP, &GameView::ShowSTBStartPopUp);
    opens(PopupEvents::SHOW_RESET_POPUP, &GameView::ShowResetAdsPopup);
    opens(PopupEvents::SHOW_TIME_SKIP_POPUP, &GameView::ShowTimeSkipPopup);
    opens(PopupEvents::SHOW_DAILY_REWARD_POPUP, &GameView::ShowDailyRewardsPopup);
    opens(PopupEvents::SHOW_DAILY_TASKS_POPUP, &GameView::ShowDailyTasksPopup);
    opens(PopupEvents::SHOW_FBCONNECT_POPUP, &GameView::ShowFBConnectPopup);
    opens(GameEvents::RESOLVE_CLOUD_SAVE_CONFLICT, &GameView::ShowLocalOrCloudPopup);

    // Passes false where the popup that follows a watched ad passes true.
    Listen(PopupEvents::SHOW_LONG_TERM_BONUS_POPUP, [] { View().ShowLongTermBonusPopUp(false); });
    Listen(GameEvents::EDIT_MODE_OPEN, &GameController::onEditModeOpen);
    Listen(GameEvents::SHOW_IDLE_INCOME_HINT, &GameController::onShowIdleIncomeHint);
    Listen(PopupEvents::RESET_CURRENCY_HELP_OPEN, &GameController::onResetCurrencyHelpOpen);
    Listen(PopupEvents::SHOW_HOT_OFFER, &GameController::onShowHotOffer);
    Listen(PopupEvents::SHOW_INVITE_FRIENDS_POPUP, &GameController::onInviteFriends);
    Listen(IAPEvents::IAP_INIT, &GameController::onIAPInit);
    Listen(PopupEvents::SHOW_RATEUS_POPUP, &GameController::onShowRateusPopup);
    Listen(PopupEvents::OPEN_APPLICATION_PAGE, &GameController::openRateUsLink);
    Listen(PopupEvents::OPEN_APPLICATION_FB_PAGE, &GameController::onOpenApplicationFBPage);
}

// Unlike the events above, notices arrive here together and are told apart one by one. A notice
// that matches none of the tests is ignored.
void GameController::OnNotification(const Notification& notification) {
    GameModel& model = Model();
    if (notification.Is(Notices::INDICATE_NEW_LEVEL)) indicateNewLevel();
    // Skipping the bonus counts as having had its popup, just as the end of a candy rain does.
    if (notification.Is(Notices::SKIP_SHORT_TERM_BONUS)) model.IsSTBPopUpFirstOpened = true;
    if (notification.Is(Notices::SKIP_LONG_TERM_BONUS)) model.IsLTBPopUpFirstOpened = true;
    if (notification.Is(Notices::HIDE_GACHA)) onHideGacha();
    if (notification.Is(Notices::START_RESET_SLOTS)) onStartResetSlots();
    if (notification.Is(Notices::CHECK_RESET_NOTIFICATIONS)) onCheckResetNotifications();
    if (notification.Is(Notices::BUY_SOFT_CURRENCY)) View().ShowTBDMessage();
    if (notification.Is(Notices::START_DIALOG_COMPLETE)) {
        // The opening dialog is done, so the first run ends here and the tutorial takes over.
        model.IsFirstRun = false;
        View().ShowTutorial();
    }
}

void GameController::onShowCurrencyHint(const std::string& templateName, const std::string& message) {
    View().SlotHintContainer->ShowCurrencyHint(templateName, message);
}

void GameController::onShowHint(const std::string& templateName) {
    View().SlotHintContainer->ShowHint(templateName);
}

void GameController::onEditModeOpen() {
    // The one event both opens and closes the mode. The new state is worked out once, so that the
    // model, the view and the sound agree.
    const bool opens = !Model().IsEditModeActive;
    Model().IsEditModeActive = opens;
    opens ? View().ShowEditMode() : View().HideEditMode();
    PlaySoundEffect(opens ? Sounds::EDIT_MODE_OPEN : Sounds::EDIT_MODE_CLOSE);
}

void GameController::onShowIdleIncomeHint() {
    // The hint is dropped, not queued, when another popup is on screen.
    if (!Model().IsPopupDisplayed) View().ShowIdleIncomeHintPopup();
}

void GameController::onResetCurrencyHelpOpen() {
    if (!Model().IsPopupDisplayed) View().ShowResetHintPopup();
}

void GameController::onShowHotOffer() {
    // An id of -1 means that there is no current offer to show.
    if (Model().CurrentHotOffer != -1) View().ShowHotOfferPopup();
}

void GameController::onInviteFriends() {
    // Inviting needs a signed-in player, so the others are asked to connect first.
    Model().IsFacebookLoggedIn ? View().ShowInviteFriendsPopup() : View().ShowFBConnectPopup();
}

void GameController::onIAPInit() {
    // Runs as a routine because the offer may have to wait over many frames, which a listener
    // cannot do.
    StartRoutine(offerFirstSubscription());
}

// The store is usually ready before the game is on screen.
Routine GameController::offerFirstSubscription() {
    const GameModel& model = Model();
    while (!model.IsInitialized) co_await NextFrame();
    // Checked after the wait, so the answers are those of the moment when the offer would appear.
    // It is meant for the first launch, without a subscription and with a connection.
    if (model.NumApplicationLaunches > 1 || model.IsSubscriptionActive || !Utility::IsNetworkReachable())
        co_return;
    Broadcast(PopupEvents::SHOW_SUBSCRIPTION_OFFER);
}

// With no store page to open, nothing asks for a rating.
void GameController::onShowRateusPopup() {
    if (!OutsideServices::Accounts().HasStorePage()) return;
    askForRating();
    // Set only when the prompt was really shown; the early return above leaves it as it was.
    Model().IsRateUsPopupFirstDisplayed = true;
}

// Shows the timed prompt if enough days have passed since the last one. The caller at the end of a
// candy rain leaves out players who have already rated.
void GameController::onShowRateUsOnTimer() {
    GameModel& model = Model();
    const double elapsed = (Engine::Get().Host().Uptime.Now() - model.LastRateUsPopupShow).TotalDays();
    // The first timed prompt has its own waiting time, and the flag set below switches later ones
    // to the regular interval.
    const int due = model.IsRateUsShownPlacement2 ? GameRules::DAYS_BETWEEN_REGULAR_RATEUS_PLACEMENT
                                                  : GameRules::DAYS_BEFORE_SECOND_RATEUS_PLACEMENT;
    // Being exactly on the due day is enough. Returning here leaves the flag and the time stamp
    // alone, so a later call can try again.
    if (!model.IsTutorialPassed || elapsed < due || !OutsideServices::Accounts().HasStorePage()) return;
    model.IsRateUsShownPlacement2 = true;
    askForRating();
}

void GameController::askForRating() {
    // Both kinds of prompt stamp the time, so one asked for by event also puts off the next timed
    // one.
    Model().LastRateUsPopupShow = Engine::Get().Host().Clock.Now();
    View().ShowRateUsPopup(true);
}

// Builds the store address from two settings, the page and the application id as its query. Once
// the page has opened the player counts as having rated, which ends the timed prompts after a
// candy rain.
void GameController::openRateUsLink() {
    const AccountSettings& accounts = OutsideServices::Accounts();
    // A page that the platform would not open has not been rated on.
    if (Engine::Get().Host().Device.OpenLink(accounts.StoreLink + "?id=" + accounts.ApplicationId +
                                             "&reviewId=0"))
        Model().IsRated = true;
}

// No desktop has the social network's own app, so this is always the web page.
void GameController::onOpenApplicationFBPage() {
    Engine::Get().Host().Device.OpenLink(OutsideServices::Accounts().SocialPageLink);
}
