#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/balance/tutorial_steps.h"
#include "core/config/language.h"
#include "core/model/daily_rewards_animals.h"
#include "core/model/daily_task.h"
#include "core/model/game_rules.h"
#include "core/numbers/big_double.h"
#include "platform/time/date_time.h"

// The plain fields of the model that the save keeps, with the values of a new game. Times are in seconds,
// and dates are on the uptime clock unless noted.
struct SavedProgress {
    int SaveVersion = 0;  // of the save that was loaded
    bool IsFirstRun = true;
    int NumApplicationLaunches = 0;
    double TotalTimePlayed = 0;  // a float would stop adding a frame's time after a week
    DateTime LastTimeStamp;      // time away is counted from here
    DateTime LastDailyDouble;

    // The settings, which the audio and localization managers read and write
    Localization::Language Locale = Localization::Language::English;
    bool IsAudioEffectsOn = true;
    bool IsEmbientSoundOn = true;

    // Tutorial
    bool IsTutorialPassed = false;
    TutorialSteps CurrentTutorialStep = TutorialSteps::GetUnit0;
    bool TutorialTimeRewindCompleted = false;

    // Player level
    std::uint32_t PlayerLevel = 1;
    std::string PlayerRank;     // text key
    bool IsLevelGained = true;  // the hint for the current level has been shown

    // Slots
    int MostSlotsUnlocked = 0;
    int NumMaxActiveSlots = 0;
    double NumSlotTapsOverall = 0;

    // Prestige
    Big::BigDouble SoftValueOverall;   // coins earned in this run
    Big::BigDouble ResetValueOverall;  // hearts earned in all runs
    int CurrentResetNumber = 0;
    double NextResetTime = GameRules::MaxNextResetTime;  // until a prestige needs no ad
    double AdditionalResetBonusPercent = 0;

    // Income bonuses
    bool IslongTermBonusActive = false;
    double LongTermBonusDuration = 0;  // left
    float LongTermBonusMultiplier = 2;
    float PermanentBonusMultiplier = 1;

    // Shop and offers
    std::vector<std::int32_t> UsedShopBonusItems;  // ids of the items bought in this run
    std::vector<std::int32_t> UsedHotOffers;
    int CurrentHotOffer = -1;  // -1 for none
    double HotOfferTimeLeft = GameRules::DEFAULT_HOT_OFFER_TIME;
    DateTime LastHotOfferOnStart;
    bool IsPayingUser = false;
    bool IsSentTrialEndEvent = false;
    bool IsSentSubscriptionExpiredEvent = false;
    bool IsSentSubscriptionCancelledEvent = false;

    // Card packages
    int GachaPackages = 0;  // unopened
    int GachaPackagesOpened = 0;
    int CurrentGachaPackagesOpened = 0;           // in this run
    std::uint32_t CurrentGachaPackageBought = 0;  // for coins
    bool IsGachaShopFirstOpened = false;
    bool IsGachaPackageFirstOpened = false;
    bool GuarantiedPackageFromAnyBoost = false;

    // Free crystals
    bool IsFreeCrystalsFirstActivated = false;
    bool IsFreeCrystalsActive = false;
    bool IsFreeCrystalsForAdsActive = false;
    float FreeCrystalsCurrentTime = 0;

    // Daily rewards and tasks
    int CurrentDailyReward = 0;  // the calendar's cell
    bool IsCurrentDailyRewardClaimed = false;
    DateTime LastTimeDailyRewardClaimed;
    ::DailyRewardsAnimals DailyRewardsAnimals;
    std::vector<DailyTask> DailyTasks;

    // Friends
    int FriendsInvitedNum = 0;
    bool IsFriendsBoostModifier = false;
    double FriendsBoostModifierCurrentTime = 0;
    bool IsFacebookLoginRewarded = false;

    // Prompts
    bool IsRated = false;
    bool IsRateUsPopupFirstDisplayed = false;
    bool IsRateUsShownPlacement1 = false;
    bool IsRateUsShownPlacement2 = false;
    DateTime LastRateUsPopupShow;  // on the device clock
    bool IsnotificationsegisterShown = false;
    double CheckNotificationLTBTime = 0;  // until reminders may be offered again
    double CheckNotificationResetTime = 0;

    double AdsWatched = 0;
};
