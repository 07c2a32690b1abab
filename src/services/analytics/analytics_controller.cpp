/*
 * Ties game events to analytics calls at start, then works only when an event arrives. A handler
 * typically reads the model, builds a CustomEvent and sends it; milestones also go straight to
 * gameplay analytics, attribution or the app events. Events that carry no data need no handler of
 * their own and go through a table of names. The state kept between events is the model's ad
 * counts: onAd raises them, and onSessionStarted reports one and clears it.
 */
#include "services/analytics/analytics_controller.h"

#include <algorithm>

#include "core/events/analytics_events.h"
#include "core/events/gacha_events.h"
#include "core/events/game_events.h"
#include "core/events/hot_offer_events.h"
#include "core/events/iap_events.h"
#include "core/events/popup_events.h"
#include "core/events/shop_events.h"
#include "core/model/game_model.h"
#include "services/analytics/custom_event.h"
#include "services/analytics/revenue_report.h"
#include "services/outside_services.h"

namespace {

// An event without arguments and the name under which it is reported, with no parameters.
struct PlainReport {
    Event<> Heard;
    const char* Name;
};

// OnStart walks the whole table, so a new row is all that another plain report needs.
constexpr PlainReport PLAIN_REPORTS[] = {
    {AnalyticsEvents::SAVE_FILE_CORRUPTED, "SaveFileCorrupted"},
    {AnalyticsEvents::BACKUP_SAVE_FILE_CORRUPTED, "BackupSaveFileCorrupted"},
    {AnalyticsEvents::SAVE_FILE_WRITE_FAILED, "SaveFileWriteFailed"},
    {AnalyticsEvents::BACKUP_SAVE_FILE_WRITE_FAILED, "BackupSaveFileWriteFailed"},
    {AnalyticsEvents::NOTIFICATIONS_ENABLED, "NotificationsEnabled"},
    {PopupEvents::SHOW_FREE_CRYSTALS_POPUP, "FreeCrystalls_IngameButton_Pressed"},
    {PopupEvents::SHOW_TIME_SKIP_POPUP, "Clock_IngameButton_Pressed"},
    {GameEvents::GET_FREE_CRYSTALS, "FreeCrystalls_FreeItemPressed"},
    {GameEvents::REWARD_GET_FREE_CRYSTALS, "FreeCrystalls_AdsItemPressed"},
    {GameEvents::REWARD_TIME_REWIND, "TimeRewindRewarded_ItemPressed"},
};

// Drops the fraction and keeps the amount within range, because casting a double that std::int64_t
// cannot hold is undefined. The limit lies just below 2^63, about 9.22e18: 12.9 becomes 12, and
// 1e30 becomes 9e18.
std::int64_t Truncated(double amount) {
    constexpr double LIMIT = 9e18;
    return static_cast<std::int64_t>(std::clamp(amount, -LIMIT, LIMIT));
}

// Takes a pointer to member, so callers name the event and the token itself is read from the
// account settings when the event is tracked.
void Attribute(std::string AttributionTokens::*token) {
    OutsideServices::Get().Attribution.TrackEvent(OutsideServices::Accounts().AttributionEvents.*token);
}

// Sends a standard app event straight to that one service, past CustomEvent and its check for
// development builds. An empty `value` means that the milestone has no amount, which differs from
// an amount of 0.
void LogMilestone(const char* name, std::optional<float> value, std::string contentId,
                  std::string description) {
    OutsideServices::Get().AppEvents.LogAppEvent(name, value,
                                                 {{"fb_content_id", std::move(contentId)},
                                                  {"fb_description", std::move(description)},
                                                  {"fb_success", "1"}});
}

// The id serves as an index into AnimalsSettings, and at() throws when it is out of range. The
// report is returned unsent, so a caller can add parameters of its own before Send().
CustomEvent AnimalEvent(const char* name, int animalId) {
    const AnimalsSettingsData& animal = GameModel::Model().AnimalsSettings.at(animalId);
    return CustomEvent(name)
        .AddParam("AnimaId", animal.Id)
        .AddParam("AnimalName", animal.Name)
        .AddParam("LevelName", animal.AnimalBaseId)
        .AddParam("Level", animal.TotalCardsNumber());
}

// Makes a handler for one kind of accrual. The kind is captured by value because the handler
// outlives this call.
auto Accrues(GameplayAnalytics::Accrual kind) {
    return [kind](int amount) {
        OutsideServices::Get().GameplayAnalytics.CurrencyAccrual(amount, "Hard", kind);
    };
}

}  // namespace

void AnalyticsController::OnStart() {
    // Capturing the row by reference is sound because the table has static storage and outlives
    // every listener.
    for (const PlainReport& report : PLAIN_REPORTS)
        Listen(report.Heard, [&report] { CustomEvent(report.Name).Send(); });
    listenForProgress();
    listenForSpending();
}

void AnalyticsController::listenForProgress() {
    Listen(GameEvents::LEVEL_UP, onLevelUp);
    Listen(AnalyticsEvents::LOTTERY_UNLOCK, onLotteryUnlock);
    Listen(AnalyticsEvents::SESSION_STARTED, onSessionStarted);
    Listen(GameEvents::START_NEW_ROUND, onPrestige);
    Listen(GameEvents::COMPLETE_TUTORIAL_STEP, onTutorialStep);
    Listen(AnalyticsEvents::TUTORIAL_COMPLETED, onTutorialCompleted);
    Listen(AnalyticsEvents::UNIT_DISCOVERED,
           [](int id) { CustomEvent("New animal").AddParam("Id", id).Send(); });
    Listen(GachaEvents::OPEN_UNIT_LEVELUP_POPUP,
           [] { AnimalEvent("AnimalUpgraded", Model().CurrentAnimalIdToLevelUp).Send(); });
    Listen(AnalyticsEvents::FRIENDS_ADDED,
           [] { CustomEvent("Friends added").AddParam("Total friends", Model().FriendsInvitedNum).Send(); });
    Listen(GameEvents::FACEBOOK_LOGGED_IN, [] { Attribute(&AttributionTokens::SocialSignIn); });
}

void AnalyticsController::listenForSpending() {
    Listen(AnalyticsEvents::AD, onAd);
    Listen(ShopEvents::BUY_LEVELUP, onAnimalUpgradePurchased);
    Listen(HotOfferEvents::ACTIVATE_SUBSCRIPTION, onSubscription);
    Listen(AnalyticsEvents::HARD_CURRENCY_PURCHASED, Accrues(GameplayAnalytics::Accrual::Purchased));
    Listen(AnalyticsEvents::HARD_CURRENCY_EARNED, Accrues(GameplayAnalytics::Accrual::Earned));
    Listen(IAPEvents::IAP_SUCCESS,
           [](const StoreProduct& product, bool, bool) { ReportRevenue(Model(), product); });
}

void AnalyticsController::onLevelUp() {
    // The custom event names the level just completed, gameplay analytics the one reached: with
    // PlayerLevel at 5 they get 4 and 5.
    const std::int64_t level = Model().PlayerLevel;
    CustomEvent("LevelUp").AddParam("CurrentLevel", level - 1).Send();
    OutsideServices::Get().GameplayAnalytics.LevelUp(static_cast<int>(level));
    Attribute(&AttributionTokens::LevelUp);
}

void AnalyticsController::onLotteryUnlock() {
    CustomEvent("LotteryUnlocked")
        .AddParam("SessionsSinceInstall", Model().NumApplicationLaunches)
        .AddParam("CurrentLevel", Model().PlayerLevel)
        .Send();
}

void AnalyticsController::onSessionStarted() {
    // The count must be sent before it is cleared below. It holds the ads since the last such
    // report, so it belongs to the session before this one.
    CustomEvent("SessionStarted").AddParam("PreviousSessionAdsWatched", Truncated(Model().AdsWatched)).Send();
    Model().AdsWatched = 0;
}

void AnalyticsController::onPrestige() {
    const GameModel& model = Model();
    CustomEvent("Prestige")
        .AddParam("Count", model.CurrentResetNumber)
        .AddParam("Prestige bonus %, exponent", model.TotalResetBonusPercent().Exponent())
        .AddParam("HardAmount", Truncated(model.HardValue()))
        .AddParam("packagesCurrentNumber", model.GachaPackages)
        .AddParam("packagesOpenedTotalNumber", model.CurrentGachaPackagesOpened)
        .AddParam("MaxUnlockedSlot", model.NumMaxActiveSlots)
        .AddParam("UnlockedAnimalsCount", model.AnimalsDiscovered())
        .Send();
    Attribute(&AttributionTokens::Prestige);
}

void AnalyticsController::onTutorialStep(int stepId) {
    CustomEvent("TutorialStepCompleted").AddParam("StepID", stepId).Send();
    // Gameplay analytics gets the steps counted one higher than the game does: step 0 goes out as
    // 1, while the custom event above keeps 0.
    OutsideServices::Get().GameplayAnalytics.TutorialStep(stepId + 1);
}

void AnalyticsController::onTutorialCompleted() {
    CustomEvent("Tutorial_Completed").Send();
    LogMilestone("fb_mobile_tutorial_completion", std::nullopt, "", "Tutorial completed!");
    // Closes the tutorial with a reserved value in place of a step number.
    OutsideServices::Get().GameplayAnalytics.TutorialStep(GameplayAnalytics::TUTORIAL_FINISHED);
}

void AnalyticsController::onAd(const std::string& type, bool completed, const std::string& placement) {
    // Both counts rise for each ad event, whether or not `completed` is set. An event with false
    // followed by one with true therefore adds two.
    ++Model().AdsWatched;
    ++Model().AdsWatchedOverall;
    CustomEvent("Ad")
        .AddParam("Type", type)
        .AddParam("Status", completed ? 1 : 0)
        .AddParam("Placement", placement)
        .Send();

    using Tokens = AttributionTokens;
    // Attribution has separate tokens for an ad requested and an ad completed, and `completed`
    // picks between them. A type other than the rewarded video falls to the interstitial pair.
    if (type == AnalyticsEvents::REWARDED_VIDEO) {
        Attribute(completed ? &Tokens::RewardedAdCompleted : &Tokens::RewardedAdRequested);
    } else {
        Attribute(completed ? &Tokens::InterstitialCompleted : &Tokens::InterstitialRequested);
    }
}

void AnalyticsController::onAnimalUpgradePurchased(int animalId) {
    // An id outside the settings is dropped without a report; AnimalEvent would otherwise throw on
    // it.
    if (animalId < 0 || animalId >= std::ssize(Model().AnimalsSettings)) return;
    AnimalEvent("AnimalUpgradePurchased", animalId)
        .AddParam("HardAmount", Truncated(Model().CurrentHardCurrencyCost))
        .Send();
}

void AnalyticsController::onSubscription(const HotOfferData& offer) {
    constexpr const char* TRIAL_STARTED = "Subscription trial started";
    CustomEvent(TRIAL_STARTED).Send();
    // The trial is logged with an amount of 0, where the tutorial's milestone has none. The
    // offer's id becomes the content id.
    LogMilestone("StartTrial", 0, std::to_string(offer.Id), TRIAL_STARTED);
    Attribute(&AttributionTokens::SubscriptionTrial);
}
