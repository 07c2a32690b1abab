#pragma once

#include <array>

#include "core/numbers/big_double.h"

// The figures of the game that are fixed in the build instead of coming from the balance tables. Times are
// in seconds unless their names say otherwise.
struct GameRules {
    static constexpr int NumSlots = 9;

    // What the slots are until the balance tables have been applied.
    using PerSlot = std::array<double, NumSlots>;
    static constexpr PerSlot SlotsProductionTime{0.6f, 6.1f, 24.3f, 54.3f, 160, 480, 1460, 4403, 13088};
    static constexpr PerSlot SlotsActivationCost{0, 60, 720, 42000, 21e6, 3.14e9, 1.99e12, 7e16, 8.88e20};
    static constexpr PerSlot SlotsProfitMultiplier{0.02,   0.3006,  3.6111,    420.6,     21402,
                                                   315077, 7547085, 230986983, 7069615401};

    static constexpr float SaveGameStateMaxTime = 13;
    static constexpr float SaveBackupGameStateMaxTime = 180;

    // Income
    static constexpr float IdleIncomeReductionFactor = 0.1f;
    static constexpr float LongTermBonusMaxMultiplier = 2;
    static constexpr int DailyDoubleMultiplier = 2;
    static constexpr double BoostPerFriend = 2;  // percent
    static constexpr double FriendsBoostModifier = 2;
    static constexpr double FriendsBoostModifierMaxTime = 86400;

    // Prestige
    static constexpr int SLOTS_FOR_CAR = 6;             // the limousine comes once so many are active
    static constexpr double BaseResetBonusPercent = 2;  // of income, for each heart
    static constexpr float ResetCurrencyIncomeReductionFactor = 0.7f;
    static constexpr double MaxNextResetTime = 86400;

    // Chances
    static constexpr float ExperienceOnCollectSwipeChance = 0.05f;
    static constexpr float PackageFromSoftCurrencyChance = 0.004f;
    static constexpr float PackageFromAnimalCollectChance = 0.02f;
    static constexpr float PackageFromBoostChance = 0.6f;

    // Gifts
    static constexpr double LevelUpHardCurrencyBonus = 15;
    static constexpr int FacebookLoginCrystalsReward = 50;
    static constexpr double FreeCrystalsMaxTime = 14400;
    static constexpr double TimeRewindRewardedHours = 0.25;
    static constexpr double TimeRewindRewardedMaxTime = 90;
    static constexpr float MinSoftCurrencyLotteryReward = 3;
    static constexpr float MinResetCurrencyLotteryReward = 3;

    // Shop and offers
    static constexpr int GachaActivationSlot = 7;          // packages are offered from this many slots on
    static constexpr int AdditionalSoftShopBonuses = 100;  // items made from each row of a progression
    static constexpr int AdditionalResetShopBonuses = 100;
    static constexpr double DEFAULT_HOT_OFFER_TIME = 72000;
    static constexpr Big::BigDouble HotOfferSoftCurrencyMinValue{1, 7};
    static constexpr Big::BigDouble HotOfferResetCurrencyMinValue{1, 4};

    static constexpr int DAYS_BEFORE_SECOND_RATEUS_PLACEMENT = 7;
    static constexpr int DAYS_BETWEEN_REGULAR_RATEUS_PLACEMENT = 14;
};
