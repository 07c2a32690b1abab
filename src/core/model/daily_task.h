#pragma once

#include <cstdint>
#include <string>

#include "core/balance/daily_rows.h"
#include "core/numbers/big_double.h"
#include "platform/formats/record.h"
#include "platform/time/date_time.h"

// One of the three places of the task list, and the player's progress with the task that it holds.
struct DailyTask {
    std::int32_t TaskTypeId = 0;  // a DailyTaskType; 0 while the place is empty
    Big::BigDouble ValueToComplete;
    Big::BigDouble ValueCurrent;
    std::int32_t AnimalId = 0;  // for the tasks that name an animal
    DateTime RefreshTime;       // when the place was emptied
    std::string LocalizationKey;
    bool IsCompleted = false;

    DailyTaskType Type() const { return static_cast<DailyTaskType>(TaskTypeId); }

    bool operator==(const DailyTask&) const = default;

    RECORD_FIELDS("DailyTask", TaskTypeId, ValueToComplete, ValueCurrent, AnimalId, RefreshTime,
                  LocalizationKey, IsCompleted)
};
