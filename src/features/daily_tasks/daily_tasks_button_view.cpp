/*
 * Keeps the task button on the HUD while enough slots have been active, the UI is active and the
 * screen is free, and drives its badge by events alone: a generated or completed task lights it,
 * opening the list puts it out.
 */
#include "features/daily_tasks/daily_tasks_button_view.h"

#include "core/events/daily_tasks_events.h"
#include "core/model/game_model.h"
#include "engine/scene/game_object.h"
#include "features/daily_tasks/daily_tasks_config.h"

bool DailyTasksButtonView::isWanted() const {
    return Model().NumMaxActiveSlots >= DailyTasksConfig::ACTIVATION_SLOT && Model().IsUIActive &&
           isScreenFree();
}

void DailyTasksIndicatorView::OnCreate() {
    const auto light = [this](int /*slot*/) { IndicatorGO->SetActive(true); };
    Listen(DailyTasksEvents::GENERATE_TASK, light);
    Listen(DailyTasksEvents::COMPLETE_TASK, light);
    Listen(DailyTasksEvents::DAILY_TASKS_OPENED, [this] { IndicatorGO->SetActive(false); });
}
