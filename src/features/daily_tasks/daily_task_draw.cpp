/*
 * Draws random daily tasks and answers questions about their progress and refill. DrawDailyTask
 * picks a table row for the place, rolls a number in the row's range, and lets the task's type
 * decide whether that number is a multiplier, a slot id or a plain count. The result is empty when
 * no row or no animal fits, so callers have to test it.
 */
#include "features/daily_tasks/daily_task_draw.h"

#include <algorithm>
#include <vector>

#include "core/model/game_model.h"
#include "engine/chance.h"
#include "engine/engine.h"
#include "features/daily_tasks/daily_tasks_config.h"
#include "platform/time/uptime_clock.h"

namespace {

// Targets are measured by what the player holds, but by no less than these.
constexpr Big::BigDouble MIN_SOFT_CURRENCY{1, 7};
constexpr Big::BigDouble MIN_RESET_CURRENCY{1, 3};
constexpr double RESET_TARGET_DIVISOR = 10;

// Gives each matching row the same chance, or returns null if none matches. The result points into
// the given vector and is valid only while that stays unchanged.
template <class Row, class Predicate>
const Row* drawAmong(const std::vector<Row>& rows, const Predicate& isCandidate) {
    std::vector<const Row*> candidates;
    for (const Row& row : rows) {
        if (isCandidate(row)) candidates.push_back(&row);
    }
    // The upper bound of RandomInt is exclusive, so the size itself is never an index.
    return candidates.empty() ? nullptr : candidates[RandomInt(0, static_cast<int>(candidates.size()))];
}

// Looks through the whole list, including the place being filled, so a task still standing there
// rules out its own kind.
bool isKindListed(const GameModel& model, int taskTypeId) {
    return std::any_of(model.DailyTasks.begin(), model.DailyTasks.end(),
                       [taskTypeId](const DailyTask& task) { return task.TaskTypeId == taskTypeId; });
}

std::optional<DailyTask> withOwnedAnimal(DailyTask task, const GameModel& model, std::optional<int> slotId) {
    const auto* animal = drawAmong(model.AnimalsSettings, [&](const AnimalsSettingsData& candidate) {
        // Without a slot id an owned animal from any slot will do.
        return candidate.GetLevel(model.GachaBonusSettings) > 0 && (!slotId || candidate.SlotId == *slotId);
    });
    if (!animal) return {};
    task.AnimalId = animal->Id;
    return task;
}

}  // namespace

std::optional<DailyTask> DrawDailyTask(const GameModel& model, int slot) {
    const auto* row = drawAmong(model.DailyTasksTable, [&](const DailyTasksTableData& candidate) {
        return candidate.TaskItemId == slot && !isKindListed(model, candidate.TaskTypeId);
    });
    if (!row) return {};

    // The added 1 makes MaxValue reachable: a range of 2 to 4 gives 2, 3 or 4.
    const int number = RandomInt(row->MinValue, row->MaxValue + 1);
    DailyTask task;
    task.TaskTypeId = row->TaskTypeId;
    task.LocalizationKey = row->LocalizationKey;
    task.ValueToComplete = number;
    switch (task.Type()) {
        case DailyTaskType::GetSoftCurrency:
            // The number is a multiplier here: a 3 with 2 billion coins held asks for 6 billion.
            task.ValueToComplete *= Big::BigDouble::Max(model.SoftCurrency(), MIN_SOFT_CURRENCY);
            return task;
        case DailyTaskType::GetResetCurrency:
            // A tenth of the holding is multiplied: a 5 with 4000 held asks for 2000.
            task.ValueToComplete *=
                Big::BigDouble::Max(model.ResetValue(), MIN_RESET_CURRENCY) / RESET_TARGET_DIVISOR;
            return task;
        case DailyTaskType::InviteAnimal:
            // The number is a slot id here, not an amount, so the target is set to 1 and the
            // number goes on to limit the choice of animal.
            task.ValueToComplete = 1;
            return withOwnedAnimal(task, model, number);
        case DailyTaskType::Comfort: return withOwnedAnimal(task, model, {});
        default: return task;
    }
}

// As whole numbers: a sum of big numbers can be a hair short of the same count written outright.
bool IsTargetReached(const DailyTask& task) {
    return task.ValueCurrent.RoundSmall() >= task.ValueToComplete.RoundSmall();
}

double SecondsUntilRefill(const DailyTask& task) {
    return DailyTasksConfig::DELAY_RELEASE -
           (Engine::Get().Host().Uptime.Now() - task.RefreshTime).TotalSeconds();
}
