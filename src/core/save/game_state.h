/*
 * Gathers the player's progress into one plain record that can be compared and listed field by
 * field. Amounts, lists and dates are held by value, so a copy of the record shares nothing with
 * its source through them. The initial values describe a player who has just begun. Comparison
 * follows the declarations, while the field list at the end is kept by hand in the same order.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/config/language.h"
#include "core/model/daily_rewards_animals.h"
#include "core/model/daily_task.h"
#include "core/numbers/big_double.h"
#include "core/save/slot_state.h"
#include "platform/formats/record.h"
#include "platform/time/date_time.h"

// The save record: all of the player's progress, as the local files and the cloud copy hold it. The members'
// names (however they are spelt), order and types are the stored format, so none of them may change. The
// model's fields tell what they mean.
struct GameState {
    // Integers have fixed widths here, so their size does not depend on the platform.
    std::int32_t BuildNum = 0;
    std::int32_t SaveVersion = 0;
    Localization::Language Locale{};
    std::string FacebookUserId;
    std::string FacebookUserName;
    std::string FacebookUserEmail;
    // Single precision keeps about seven digits, and reading the value into a double does not
    // bring back more.
    float TotalTimePlayed = 0;
    std::string DeviceID;
    // True in a fresh record, unlike most flags here, so a default-constructed state counts as a
    // first run.
    bool IsFirstRun = true;
    bool IsGachaShopFrstOpened = false;
    bool IsGachaPackageFirstOpened = false;
    bool TutorialTimeRewindCompleted = false;
    bool IsnotificationsegisterShown = false;
    bool IsAudioEffectsOn = true;
    bool IsEmbientSoundOn = true;
    std::int32_t NumAppLaunces = 1;
    std::int32_t MostSlotsUnlocked = 0;
    bool IsSentTrialEndEvent = false;
    bool IsSentSubscriptionExpiredEvent = false;
    bool IsSentSubscriptionCancelledEvent = false;
    bool IsTutorialPassed = false;
    bool GuarantiedPackageFromAnyBoost = false;
    std::int32_t CurrentTutorilStep = 0;
    std::int32_t CurrentResetNumber = 0;
    // Starts at -1, which leaves 0 distinct from the value of a fresh record.
    std::int32_t CurrentHotOffer = -1;
    double HotOfferTimeLeft = 0;
    // The amounts of this type start as `BigDouble::ZERO`. `HardValue` is a plain double, without
    // their range or their cap.
    Big::BigDouble SoftValueOverall;
    Big::BigDouble SoftValue;
    double HardValue = 0;
    Big::BigDouble ResetValue;
    Big::BigDouble ResetValueOverall;
    std::int32_t Packages = 0;
    // Unsigned, unlike most counts here: compared with a plain int, a negative value on the other
    // side would convert to a huge one.
    std::uint32_t PlayerLevel = 1;
    double PlayerXP = 0;
    std::string PlayerRank;
    bool IsLevelGained = false;
    // In the model, `SlotModel::Payout` applies the long-term multiplier when the flag of this
    // name is set or its caller asks for it. The multiplier alone switches nothing on.
    bool IslongTermBonusActive = false;
    double LongTermBonusDuration = 0;
    // This and the permanent multiplier are factors in `SlotModel::income`. They start at 1, which
    // changes nothing; a 0 would wipe out the income they apply to.
    float LongTermBonusMultiplier = 1;
    float PermanentBonusMultiplier = 1;
    std::uint32_t CurrentGachaPackageBought = 0;
    std::int32_t CurrentGachaPackagesOpend = 0;
    DateTime LastTimeStamp;
    DateTime LastTimeDailyRewardClaimed;
    ::DailyRewardsAnimals DailyRewardsAnimals;
    std::vector<DailyTask> DailyTasks;
    DateTime LastDailyDouble;
    DateTime LastHotOfferOnStart;
    double NextResetTime = 0;
    // Vectors compare element by element, so the same ids in another order make two records
    // unequal.
    std::vector<std::int32_t> UsedShopBonuses;
    std::vector<std::int32_t> UsedHotOffers;
    double NumSlotTapsOverall = 0;
    double AdsWatched = 0;
    // Carries no information but keeps its place, since dropping it would change the stored
    // format. The same goes for `CheckNotificationTime`.
    double BaseResetBonusPersent = 0;  // always 0
    double AdditionalResetBonusPersent = 0;
    std::int32_t NumMaxActiveSlots = 0;
    double CheckNotificationLTBTime = 0;
    double CheckNotificationResetTime = 0;
    double CheckNotificationTime = 0;  // always 0
    bool IsRated = false;
    DateTime LastRateUpShow;
    bool IsRateUsShownPlacement1 = false;
    bool IsreateUsShowPlacement2 = false;
    bool IsRateUsPopupFirstDisplayed = false;
    float FreeCrystalsCurrentTime = 0;
    bool IsFreeCrystalsActive = false;
    bool IsFreeCrystalsForAdsActive = false;
    bool IsFreeCrystalsFirstActivated = false;
    std::int32_t GachaPackagesOpened = 0;
    std::int32_t CurrentDailyReward = 0;
    bool IsCurrentRewardClaimed = false;
    // An entry belongs to its slot by position alone, as the animals below do by id, so removing
    // one from the middle would hand the later entries to the wrong owners. Both lists are empty
    // in a fresh record and must be filled before they are indexed.
    std::vector<SlotState> Slots;      // in slot order
    std::vector<AnimalState> Animals;  // by id
    std::int32_t FriendsInvitedNum = 0;
    bool IsFriendsBoostModifier = false;
    double FriendsBoostModifierCurrentTime = 0;
    bool IsFacebookLoginRewarded = false;
    bool IsPayingUser = false;

    // Compares every member exactly, floating-point ones included. A NaN in any of them, even in
    // the mantissa of an amount, makes a record unequal to its own copy.
    bool operator==(const GameState&) const = default;

    // A new member takes part in the comparison above as soon as it is declared, but enters this
    // list only when it is added by hand. The order here matches the declarations and has to stay
    // that way.
    RECORD_FIELDS("GameState", BuildNum, SaveVersion, Locale, FacebookUserId, FacebookUserName,
                  FacebookUserEmail, TotalTimePlayed, DeviceID, IsFirstRun, IsGachaShopFrstOpened,
                  IsGachaPackageFirstOpened, TutorialTimeRewindCompleted, IsnotificationsegisterShown,
                  IsAudioEffectsOn, IsEmbientSoundOn, NumAppLaunces, MostSlotsUnlocked, IsSentTrialEndEvent,
                  IsSentSubscriptionExpiredEvent, IsSentSubscriptionCancelledEvent, IsTutorialPassed,
                  GuarantiedPackageFromAnyBoost, CurrentTutorilStep, CurrentResetNumber, CurrentHotOffer,
                  HotOfferTimeLeft, SoftValueOverall, SoftValue, HardValue, ResetValue, ResetValueOverall,
                  Packages, PlayerLevel, PlayerXP, PlayerRank, IsLevelGained, IslongTermBonusActive,
                  LongTermBonusDuration, LongTermBonusMultiplier, PermanentBonusMultiplier,
                  CurrentGachaPackageBought, CurrentGachaPackagesOpend, LastTimeStamp,
                  LastTimeDailyRewardClaimed, DailyRewardsAnimals, DailyTasks, LastDailyDouble,
                  LastHotOfferOnStart, NextResetTime, UsedShopBonuses, UsedHotOffers, NumSlotTapsOverall,
                  AdsWatched, BaseResetBonusPersent, AdditionalResetBonusPersent, NumMaxActiveSlots,
                  CheckNotificationLTBTime, CheckNotificationResetTime, CheckNotificationTime, IsRated,
                  LastRateUpShow, IsRateUsShownPlacement1, IsreateUsShowPlacement2,
                  IsRateUsPopupFirstDisplayed, FreeCrystalsCurrentTime, IsFreeCrystalsActive,
                  IsFreeCrystalsForAdsActive, IsFreeCrystalsFirstActivated, GachaPackagesOpened,
                  CurrentDailyReward, IsCurrentRewardClaimed, Slots, Animals, FriendsInvitedNum,
                  IsFriendsBoostModifier, FriendsBoostModifierCurrentTime, IsFacebookLoginRewarded,
                  IsPayingUser)
};
