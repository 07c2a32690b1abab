/*
 * Takes the game from loaded data to a playable screen. Once the model is loaded, a routine waits
 * for the localization, builds the shop and the slots in stages, and fades the preloader out. It
 * then either greets a new player or credits the time away, and openGame finally marks the model
 * as initialized.
 */
#include "core/controller/game_controller.h"
#include "core/events/analytics_events.h"
#include "core/events/game_events.h"
#include "core/events/hot_offer_events.h"
#include "core/model/game_model.h"
#include "engine/engine.h"
#include "features/gacha/gacha_button_view.h"
#include "platform/time/device_clock.h"
#include "services/notifications/notifications_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localization_manager.h"
#include "shell/main_view/game_view.h"
#include "shop/screen/shop_view.h"
#include "slots/player_level/player_level_view.h"

namespace {

// The screen is built behind the preloader's background, a piece at a time.
constexpr double SHOP_SETTLING_TIME = 0.25;
constexpr double SLOTS_SETTLING_TIME = 0.7;

constexpr float RANK_GREETING_TIME = 10;

}  // namespace

void GameController::listenForStartup() {
    // A new game keeps the preloader's language; a save brings its own.
    auto& localization = Localization::LocalizationManager::Instance();
    // Copied once by hand, as the listener below hears only of later changes.
    Model().Locale = localization.CurrentLocalization();
    localization.OnChangeLocale.Add(*this,
                                    [&localization] { Model().Locale = localization.CurrentLocalization(); });

    Listen(GameEvents::MODEL_DATA_LOADED, &GameController::onModelDataLoaded);
}

void GameController::onModelDataLoaded() {
    Localization::LocalizationManager::Instance().SetCurrentLocalization(Model().Locale);
    if (Model().CurrentTutorialStep == TutorialSteps::Gacha_PackageItem)
        Model().IsGachaShopFirstOpened = false;
    NotificationsController::cancelAllNotifications();
    // A routine, because the start has to wait over several frames.
    StartRoutine(startGame());
}

Routine GameController::startGame() {
    ++Model().NumApplicationLaunches;
    Model().LastRunDate = Engine::Get().Host().Clock.Now();

    while (!Localization::LocalizationManager::Instance().IsReady()) co_await NextFrame();
    // Built only after the localization reports ready, which the loop above checks once a frame.
    View().ShopView->createItemViewLists();
    co_await Seconds(SHOP_SETTLING_TIME);
    View().InitSlots();
    View().PackageButton->initGachaCounter();
    View().FadePreloaderBackground(SLOTS_SETTLING_TIME);
    // The same length as the fade, so the background is not removed while still visible.
    co_await Seconds(SLOTS_SETTLING_TIME);
    View().HidePreloaderBackground();

    // welcomeNewPlayer clears this flag, so it runs for one launch only.
    if (Model().IsFirstRun) {
        welcomeNewPlayer();
    } else {
        welcomeBack();
    }
    openGame();
}

// Even with nothing to pay, the time away must be taken: that clears IsTimeAwayUncredited and
// renews the stamp.
void GameController::welcomeNewPlayer() {
    takeTimeAway();  // and drop it: nothing was there to produce
    Model().FirstRunDate = Engine::Get().Host().Clock.Now();
    Model().IsFirstRun = false;
}

void GameController::welcomeBack() {
    // Taken once and kept, because taking it moves the stamp and a second call would find next to
    // nothing.
    const TimeSpan timeAway = takeTimeAway();
    Model().HoursFromLastQuit = timeAway.TotalHours();
    // Comes before the timers, which may end the long-term bonus and drain the charges that were
    // running when the player left. onResumed keeps the same order.
    updateTimeReward(timeAway, true, true);
    updateAllTimers(timeAway.TotalSeconds());
    // Asked after the timers have moved on: a bonus with 600 seconds left is over after an hour
    // away and shows no animation.
    if (Model().IslongTermBonusActive) View().ShowLTBIdleAnimaion();
    Broadcast(HotOfferEvents::SELECT_HOT_OFFER);
    Broadcast(AnalyticsEvents::SESSION_STARTED);
}

void GameController::openGame() {
    Model().NumActiveSlots = Model().CountActiveSlots();
    // From here on saveOnLeaving writes the whole game; before this it stores only the settings.
    Model().IsInitialized = true;
    Model().IsUIActive = true;
    Model().IsFreeCrystalsActive ? View().ShowFreeCrystalsButton() : View().HideFreeCrystalsButton();
    View().PlayerLevel->AnimateRank(RANK_GREETING_TIME);
    if (!Model().IsTutorialPassed) View().ShowTutorial();
    AudioManager::Instance().PlayStartSound(Music::START, Music::MAIN);
}
