#pragma once

#include <optional>

#include "core/balance/daily_rows.h"
#include "core/game.h"
#include "core/model/currencies.h"
#include "core/numbers/big_double.h"

// Keeps the three daily tasks: counts what the player does towards them, notices once a second which are
// complete, and fills a place again twelve hours after it was emptied.
class DailyTasksController : public ControllerBase<Game> {
protected:
    void OnStart() override;

private:
    void onModelDataLoaded();
    void onRefreshTask(int slot);
    void generateDailyTask(int slot);
    Routine checkTasks();
    void checkTask(int slot);

    void listenForProgress();
    template <class... Args>
    void countEach(Event<Args...> event, DailyTaskType type);
    void onCurrencyUpdated(Currencies currency, Big::BigDouble amount);
    void onUnitsAdded(int units, int slotId);
    void advance(DailyTaskType type, Big::BigDouble amount, std::optional<int> animalId = {});

    bool _isTasksAvailable = false;
};
