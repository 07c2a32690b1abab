#pragma once

#include <cstdint>
#include <string>

#include "platform/formats/record.h"

inline constexpr int DAILY_REWARD_CELLS = 24;
inline constexpr int DAILY_TASK_PLACES = 3;

// One cell of the reward calendar.
struct DailyRewardsTableData {
    std::int32_t Id = 0;
    double HardCurrency = 0;
    std::int32_t Packages = 0;
    float TimeRewind = 0;       // hours
    float ResetMultiplier = 0;  // times the hearts held; pays only when above 1
    float SoftMultiplier = 0;   // times the coins held
    std::int32_t AnimalCards = 0;
    float PermanentProfitsMultiplier = 0;
    bool AnimalOffer = false;       // can be bought ahead of its day
    std::int32_t GiftAnimalId = 0;  // -1 for none

    RECORD_FIELDS("DailyRewardsTableData", Id, HardCurrency, Packages, TimeRewind, ResetMultiplier,
                  SoftMultiplier, AnimalCards, PermanentProfitsMultiplier, AnimalOffer, GiftAnimalId)
};

// What a daily task asks for. Saves store the values.
enum class DailyTaskType : std::int32_t {
    NotSet = 0,
    Prestige = 10,
    LongTimeBonus = 20,
    ShortTimeBonus = 30,
    Comfort = 40,
    SkipTime = 50,
    BuySoftBonus = 60,
    InviteAnimal = 70,
    GetPackages = 80,
    OpenPackages = 90,
    BuyResetBonus = 100,
    GetSoftCurrency = 110,
    GetResetCurrency = 120,
    DoubleIdleIncome = 130,
    GetHardCurrency = 140,
    LevelUp = 150,
};

// Whether a stored number names a kind of task; the empty `NotSet` is none.
constexpr bool IsDailyTaskKind(std::int32_t id) {
    return id > 0 && id <= static_cast<std::int32_t>(DailyTaskType::LevelUp) && id % 10 == 0;
}

// A task that can be drawn for one of the three places of the task list.
struct DailyTasksTableData {
    std::int32_t TaskTypeId = 0;
    std::int32_t MinValue = 0;  // the range of the target; for `InviteAnimal`, of the slot
    std::int32_t MaxValue = 0;
    std::int32_t TaskItemId = 0;  // the place in the list
    std::int32_t Weight = 0;
    std::string LocalizationKey;

    RECORD_FIELDS("DailyTasksTableData", TaskTypeId, MinValue, MaxValue, TaskItemId, Weight, LocalizationKey)
};
