#pragma once

#include <string>

#include "core/events/iap_item.h"
#include "core/game.h"
#include "platform/time/date_time.h"

class SlotController;

// The hub of the game's rules. Each topic below has a source file of its own, and a `listenFor...` that
// registers its listeners when the scene starts.
class GameController : public ControllerBase<Game> {
public:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnNotification(const Notification& notification) override;

    // A controller on the same object.
    ::SlotController* SlotController = nullptr;

private:
    void offerExitOnBack();

    // Start-up, and the same again for a save from the cloud: game_controller_startup.cpp
    void listenForStartup();
    void onModelDataLoaded();
    Routine startGame();
    void welcomeNewPlayer();
    void welcomeBack();
    void openGame();

    // A save from the cloud takes the place of the running game: game_controller_cloud.cpp
    void listenForCloud();
    void onLoadFromCloud();
    void abandonGame();

    // Saving, pausing and quitting: game_controller_saving.cpp
    void listenForSaving();
    void onSaveGame();
    void onSaveGameBackup();
    void saveOnLeaving();
    void storeSettings();
    void onPaused();
    void onResumed();

    bool _isAway = false;  // a pause has stamped the time, and its resume will credit it

    // The ways into and out of the shop: game_controller_shop.cpp
    void listenForShop();
    void onBuyHardCurrency();
    void onShopClose();
    void onOpenGachaPackage(bool isPetGuaranteed);
    void onHideGacha();

    // Free crystals: game_controller_free_crystals.cpp
    void listenForFreeCrystals();
    void OnShowFreeCrystalsButton();
    void onGetFreeCrystals();
    void onFreeCrystalsRewardedVideoSuccess();

    // Timers, by the frame and by time away: game_controller_timers.cpp
    void updateTimers(float deltaTime);
    void updateSaveGameStateTimer(float deltaTime);
    void updateLTBTimer(float deltaTime);
    void updateSTBTimer(float deltaTime);
    void updateHotOfferTimer(float deltaTime);
    void updateNextResetTimer(float deltaTime);
    void updateNotificationCheckTimer(float deltaTime);
    void updateFreeCrystalsTimer(float deltaTime);
    void updateFriendsBoostTimer(float deltaTime);
    void updateTimeRewindForAdsTimer(float deltaTime);

    // The player's level: game_controller_levels.cpp
    void listenForLevels();
    void onLevelUp();
    void levelUp();
    void indicateNewLevel();

    // The prestige: game_controller_prestige.cpp
    void listenForPrestige();
    void activateResetMode();
    void onStartResetSlots();
    void updateResetState();
    void doubleResetIncome();
    void onResetComplete();
    void resetScore();
    void onStartNewRound();
    void onCheckResetNotifications();

    // What the mice bring: game_controller_mice.cpp
    void listenForMice();
    void onMouseClick();
    void onQuickMouseClick();
    void onMouseRewardedVideoSuccess();

    // Ads: game_controller_ads.cpp
    using RewardStep = void (GameController::*)();
    void listenForAds();
    void rewardOn(Event<> request, const char* placement, RewardStep reward);
    void playRewardedAd(RewardStep reward, const char* placement);
    static void RewardedAdFailed();
    static void RewardedAdSkipped();
    static void endRewardedAd();
    void playInterstitialAd(const std::string& placement);
    void onRewardTimeRewind();
    void onRewindTimeRewardedVideoSuccess();
    void onBoostFriendsBonus();

    // The jukebox, the candy rain and the daily double: game_controller_bonuses.cpp
    void listenForBonuses();
    void activateLTB();
    void onLTBRewardedVideoSuccess();
    void onLTBClosed();
    Routine playLTBSound();
    void activateSTB();
    void beginShortTimeBonus();
    void onDeactivateShortTermBonus();
    void deactivateShortTimeBonus();
    void activateDailyDoubleBonus();

    Handle<RunningRoutine> _jukeboxTune;
    bool _isShortTermBonusEnding = false;  // it has run out, and is still to be taken out of the slots

    // Rewards that other features announce: game_controller_grants.cpp
    void listenForGrants();
    void onAddGachaPackage(int packagesNumber);
    void onRewindTime(TimeSpan time);
    void onCompleteTutorialStep(int stepId);
    void onFacebookLoggedIn();

    // Purchases that the store has completed: game_controller_purchases.cpp
    void listenForPurchases();
    void onProceedIAP(const std::string& storeId, IAPItem item);
    void showThankYouMessage();

    // Popups, prompts and outside pages: game_controller_navigation.cpp
    void listenForNavigation();
    void onShowCurrencyHint(const std::string& templateName, const std::string& message);
    void onShowHint(const std::string& templateName);
    void onEditModeOpen();
    void onShowIdleIncomeHint();
    void onResetCurrencyHelpOpen();
    void onShowHotOffer();
    void onInviteFriends();
    void onIAPInit();
    Routine offerFirstSubscription();
    void onShowRateusPopup();
    void onShowRateUsOnTimer();
    void askForRating();
    void openRateUsLink();
    void onOpenApplicationFBPage();

    // Time away: game_controller_time_away.cpp
    TimeSpan takeTimeAway();
    void updateTimeReward(TimeSpan timeAway, bool showMessage, bool isIdleState);
    void updateAllTimers(double seconds);
};
