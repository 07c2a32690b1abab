#pragma once

#include "core/balance/daily_rows.h"

#include <array>

namespace DailyTasksConfig {

inline constexpr int TASKS_NUMBER = DAILY_TASK_PLACES;

// What each place of the list pays.
inline constexpr std::array<int, TASKS_NUMBER> REWARD_HARD_CURRENCY{3, 6, 9};
inline constexpr std::array<int, TASKS_NUMBER> REWARD_EXP{200, 400, 750};

// Tasks count once so many slots have been active at the same time.
inline constexpr int ACTIVATION_SLOT = 4;

// The seconds that an emptied place stays empty.
inline constexpr double DELAY_RELEASE = 43200;

}  // namespace DailyTasksConfig
