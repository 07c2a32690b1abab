#pragma once

#include "engine/events/event.h"

// Events of the daily tasks.
namespace DailyTasksEvents {

// Replace a task. Carries the task slot.
inline constexpr Event<int> REFRESH_TASK{"refresh.task"};
// A new task was made. Carries the task slot.
inline constexpr Event<int> GENERATE_TASK{"generate.task"};
// A task is complete. Carries the task slot.
inline constexpr Event<int> COMPLETE_TASK{"complete.task"};
// The task popup was shown.
inline constexpr Event<> DAILY_TASKS_OPENED{"daily.tasks.opened"};

}  // namespace DailyTasksEvents
