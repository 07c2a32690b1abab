/*
 * Checks the daily rewards calendar and the daily tasks. The calendar is judged cell by cell and
 * then by its exact number of rows. The tasks are judged row by row, while the kinds offered for
 * each place are gathered on the side for a last rule that no single row can show.
 */
#include <map>
#include <set>

#include "core/balance/checks/balance_inspector.h"

namespace {

// A `ResetMultiplier` of exactly 1 changes nothing and so does not count as pay, whereas the other
// fields count as soon as they exceed 0.
bool paysSomething(const DailyRewardsTableData& cell) {
    return cell.HardCurrency > 0 || cell.Packages > 0 || cell.TimeRewind > 0 || cell.ResetMultiplier > 1 ||
           cell.SoftMultiplier > 0 || cell.AnimalCards > 0 || cell.PermanentProfitsMultiplier > 0;
}

void checkCalendar(BalanceInspector& in) {
    in.EachRow(in.Tables.DailyRewardTable, [&](const DailyRewardsTableData& cell, std::size_t) {
        // A gift cell too: once its animal is owned, it pays the rest of its row.
        in.Require(paysSomething(cell), "pays nothing");
        in.Require(cell.ResetMultiplier == 0 || cell.ResetMultiplier > 1,
                   "ResetMultiplier must be 0 or above 1");
        in.RequireNotNegative(cell.AnimalCards, "AnimalCards");
        in.RequireNotNegative(cell.TimeRewind, "TimeRewind");
        in.Require(!cell.AnimalOffer || cell.AnimalCards > 0, "an offer cell needs AnimalCards");
        // -1 stands for no gift, so only other values have to be the index of an animal.
        if (cell.GiftAnimalId == -1) return;

        in.RequireIndex(cell.GiftAnimalId, in.Tables.AnimalsSettings.size(), "GiftAnimalId");
    });
    in.RequireRows(DAILY_REWARD_CELLS);
}

void checkTaskRange(BalanceInspector& in, const DailyTasksTableData& task) {
    in.Require(task.MinValue <= task.MaxValue, "MinValue must not exceed MaxValue");
    // For this kind the values are slot indices, so 0 is allowed and both ends need an upper
    // bound. For the other kinds a positive `MinValue` is enough, since `MaxValue` may not be
    // below it.
    if (static_cast<DailyTaskType>(task.TaskTypeId) == DailyTaskType::InviteAnimal) {
        in.RequireIndex(task.MinValue, BalanceInspector::SLOT_COUNT, "MinValue");
        in.RequireIndex(task.MaxValue, BalanceInspector::SLOT_COUNT, "MaxValue");
    } else {
        in.RequirePositive(task.MinValue, "MinValue");
    }
}

void checkTasks(BalanceInspector& in) {
    std::map<int, std::set<int>> kindsByPlace;
    in.EachRow(in.Tables.DailyTasksTable, [&](const DailyTasksTableData& task, std::size_t) {
        in.Require(IsDailyTaskKind(task.TaskTypeId), "TaskTypeId is unknown");
        in.RequireIndex(task.TaskItemId, DAILY_TASK_PLACES, "TaskItemId");
        checkTaskRange(in, task);
        in.RequireText(task.LocalizationKey);
        // A set counts a kind once however many rows repeat it for the same place.
        kindsByPlace[task.TaskItemId].insert(task.TaskTypeId);
    });
    // No two places hold the same kind, so each needs a kind to spare whatever the others hold.
    for (int place = 0; place < DAILY_TASK_PLACES; ++place) {
        // The other two places can take two kinds at most, so three kinds leave one free. A place
        // without rows gets an empty set from `operator[]` and is reported too.
        in.Require(kindsByPlace[place].size() >= DAILY_TASK_PLACES,
                   "TaskItemId " + std::to_string(place) + " needs at least three kinds of task");
    }
}

}  // namespace

void CheckDailyTables(BalanceInspector& in) {
    checkCalendar(in);
    checkTasks(in);
}
