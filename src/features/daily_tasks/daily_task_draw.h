#pragma once

#include <optional>

#include "core/model/daily_task.h"

class GameModel;

// Draws a task for a place of the list, of a kind that no other place holds. Gives nothing if the table has
// no such kind, or the kind drawn needs an animal that the player does not have.
std::optional<DailyTask> DrawDailyTask(const GameModel& model, int slot);

bool IsTargetReached(const DailyTask& task);

// The seconds until an emptied place is due its next task; 0 or less once it is.
double SecondsUntilRefill(const DailyTask& task);
