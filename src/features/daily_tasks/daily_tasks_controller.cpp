/*
 * Counts the player's actions towards the daily tasks kept in the model and looks at their state
 * once a second. Loading a game fills the list and starts the checking routine, and the routine
 * sets the flag without which advance() drops what it is given. Listeners only add to a task's
 * ValueCurrent through advance(), so completion is noticed by the next check and not by the event
 * that caused it.
 */
#include "features/daily_tasks/daily_tasks_controller.h"

#include "core/events/daily_tasks_events.h"
#include "core/events/game_events.h"
#include "core/events/popup_events.h"
#include "core/events/shop_events.h"
#include "core/events/slot_events.h"
#include "core/model/game_model.h"
#include "engine/engine.h"
#include "features/daily_tasks/daily_task_draw.h"
#include "features/daily_tasks/daily_tasks_config.h"
#include "platform/time/uptime_clock.h"

void DailyTasksController::OnStart() {
    Listen(GameEvents::MODEL_DATA_LOADED, &DailyTasksController::onModelDataLoaded);
    Listen(DailyTasksEvents::REFRESH_TASK, &DailyTasksController::onRefreshTask);
    listenForProgress();
}

void DailyTasksController::onModelDataLoaded() {
    // Only places that the loaded game lacks are drawn: with one task loaded the loop runs for
    // slots 1 and 2, with three not at all. The resize comes first because generateDailyTask()
    // writes by index.
    const int loaded = static_cast<int>(Model().DailyTasks.size());
    Model().DailyTasks.resize(DailyTasksConfig::TASKS_NUMBER);
    for (int slot = loaded; slot < DailyTasksConfig::TASKS_NUMBER; ++slot) generateDailyTask(slot);

    StopAllRoutines();  // the check of the game that a cloud save has replaced
    StartRoutine(checkTasks());
}

void DailyTasksController::onRefreshTask(int slot) {
    DailyTask& task = Model().DailyTasks[slot];
    // The refill delay counts from this moment. NotSet marks the place as empty, so checkTask()
    // waits for the delay instead of testing a target.
    task.RefreshTime = Engine::Get().Host().Uptime.Now();
    task.TaskTypeId = static_cast<int>(DailyTaskType::NotSet);
    task.IsCompleted = false;
}

// A place for which nothing is drawn stays empty and overdue, so the next check tries again.
void DailyTasksController::generateDailyTask(int slot) {
    const std::optional<DailyTask> task = DrawDailyTask(Model(), slot);
    if (!task) return;
    Model().DailyTasks[slot] = *task;
    Broadcast(DailyTasksEvents::GENERATE_TASK, slot);
}

Routine DailyTasksController::checkTasks() {
    while (true) {
        // Read again at each pass, so tasks begin to count within about a second of the required
        // slot becoming active.
        _isTasksAvailable = Model().NumMaxActiveSlots >= DailyTasksConfig::ACTIVATION_SLOT;
        for (int slot = 0; _isTasksAvailable && slot < DailyTasksConfig::TASKS_NUMBER; ++slot)
            checkTask(slot);
        co_await Seconds(1);
    }
}

void DailyTasksController::checkTask(int slot) {
    DailyTask& task = Model().DailyTasks[slot];
    // A completed task enters neither branch until it is refreshed, so COMPLETE_TASK is sent once
    // per task.
    if (task.Type() == DailyTaskType::NotSet) {
        if (SecondsUntilRefill(task) <= 0) generateDailyTask(slot);
    } else if (!task.IsCompleted && IsTargetReached(task)) {
        task.IsCompleted = true;
        Broadcast(DailyTasksEvents::COMPLETE_TASK, slot);
        Broadcast(GameEvents::SHOW_HINT, "TaskHint");
    }
}

// Counts one per event whatever the event carries; the arguments are accepted only to fit its
// signature.
template <class... Args>
void DailyTasksController::countEach(Event<Args...> event, DailyTaskType type) {
    Listen(event, [this, type](const Args&...) { advance(type, 1); });
}

void DailyTasksController::listenForProgress() {
    countEach(GameEvents::START_NEW_ROUND, DailyTaskType::Prestige);
    countEach(GameEvents::REWIND_TIME, DailyTaskType::SkipTime);
    countEach(GameEvents::LEVEL_UP, DailyTaskType::LevelUp);
    countEach(ShopEvents::PURCHASED_SOFT_BONUS, DailyTaskType::BuySoftBonus);
    countEach(ShopEvents::PURCHASED_RESET_BONUS, DailyTaskType::BuyResetBonus);

    // The player's choice counts, whether or not the ad then pays.
    countEach(PopupEvents::REWARD_ACTIVATE_LTB, DailyTaskType::LongTimeBonus);
    countEach(PopupEvents::REWARD_ACTIVATE_STB, DailyTaskType::ShortTimeBonus);
    countEach(PopupEvents::ACTIVATE_STB, DailyTaskType::ShortTimeBonus);
    countEach(PopupEvents::REWARD_IDLE_BONUS, DailyTaskType::DoubleIdleIncome);

    Listen(GameEvents::CURRENCY_UPDATED, &DailyTasksController::onCurrencyUpdated);
    Listen(SlotEvents::UNITS_ADDED, &DailyTasksController::onUnitsAdded);
    Listen(ShopEvents::PURCHASED_UNITS, &DailyTasksController::onUnitsAdded);
    Listen(SlotEvents::ACTIVATE_SLOT,
           [this](int /*slotId*/, int animalId) { advance(DailyTaskType::InviteAnimal, 1, animalId); });
}

// Spending takes nothing back from what has been collected.
void DailyTasksController::onCurrencyUpdated(Currencies currency, Big::BigDouble amount) {
    // A change of -1 in Packages advances OpenPackages by 1; negative changes of other currencies
    // are ignored.
    if (amount < Big::BigDouble::ZERO) {
        if (currency == Currencies::Packages) advance(DailyTaskType::OpenPackages, -amount);
        return;
    }
    switch (currency) {
        case Currencies::Soft: return advance(DailyTaskType::GetSoftCurrency, amount);
        case Currencies::Reset: return advance(DailyTaskType::GetResetCurrency, amount);
        case Currencies::Hard: return advance(DailyTaskType::GetHardCurrency, amount);
        case Currencies::Packages: return advance(DailyTaskType::GetPackages, amount);
        case Currencies::Experience: return;
    }
}

void DailyTasksController::onUnitsAdded(int units, int slotId) {
    // The slot's animal is passed on, so units count only for a Comfort task that names it.
    advance(DailyTaskType::Comfort, units, Model().Slots[slotId].AnimalId);
}

void DailyTasksController::advance(DailyTaskType type, Big::BigDouble amount, std::optional<int> animalId) {
    if (!_isTasksAvailable) return;
    for (DailyTask& task : Model().DailyTasks) {
        // Without an animal id the type alone decides; with one, the task must name the same
        // animal. Two matching tasks both gain the full amount.
        if (task.Type() == type && (!animalId || *animalId == task.AnimalId)) task.ValueCurrent += amount;
    }
}
