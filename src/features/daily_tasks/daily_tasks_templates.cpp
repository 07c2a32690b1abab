/*
 * Builds the scene objects of the daily tasks: the popup, registered as a template under its name,
 * and the two views that the HUD button gets.
 */
#include "features/daily_tasks/daily_tasks_templates.h"

#include "engine/scene/templates.h"
#include "features/daily_tasks/daily_task_item_view.h"
#include "features/daily_tasks/daily_tasks_button_view.h"
#include "features/daily_tasks/daily_tasks_config.h"
#include "features/daily_tasks/daily_tasks_popup_view.h"
#include "shell/main_view/game_view.h"

namespace {

void buildDailyTasksPopup(GameObject& root) {
    auto& view = root.Hidden().Add<DailyTasksPopupView>();
    GameObject& content = BuildDailyPopupFrame(
        view, {.Title = "DailyTasks.Title", .Picture = "tasks_picture", .Message = "DailyTasks.Text"});
    GameObject& list = AddColumn(content, {}, 26);
    // Items are added in slot order, so an item's index in the view equals its place in the
    // model's list.
    for (int slot = 0; slot < DailyTasksConfig::TASKS_NUMBER; ++slot)
        view.Items.push_back(&AddDailyTaskItem(list, slot));
}

}  // namespace

void RegisterDailyTasksTemplates(Templates& templates) {
    templates.Register("DailyTasksPopup", buildDailyTasksPopup);
}

void BuildDailyTasksButton(GameView& view) {
    GameObject& button = view.DailyTasksButton->Object();
    button.Add<DailyTasksButtonView>();
    // AddBadge() returns the text, whose parent is the badge itself. It starts hidden and waits
    // for an event to light it.
    GameObject& badge = AddBadge(view.DailyTasksButton->Face()).Object().Parent()->Hidden();
    button.Add<DailyTasksIndicatorView>().IndicatorGO = &badge;
}
