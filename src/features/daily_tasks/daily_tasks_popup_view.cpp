/*
 * Opens the task list: announcing it first puts out the HUD badge, then each item is initialised
 * before the popup is shown.
 */
#include "features/daily_tasks/daily_tasks_popup_view.h"

#include "core/events/daily_tasks_events.h"
#include "features/daily_tasks/daily_task_item_view.h"
#include "shell/main_view/game_view.h"

void DailyTasksPopupView::ShowMessage() {
    Broadcast(DailyTasksEvents::DAILY_TASKS_OPENED);
    for (DailyTaskItemView* item : Items) item->Init();
    DailyPopupView::ShowMessage();
    View().ShowPlayerLevel();  // where the stars of a reward fly
}
