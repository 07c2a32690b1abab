/*
 * Builds the row for one place of the task list and stores its parts in the view's fields. Parts
 * for all states are created together, and the view's Init later switches them on and off, which
 * is why some may share the same space. Reward figures depend on the place and not on the task, so
 * they are written once here.
 */
#include "core/balance/animals_settings_data.h"
#include "core/model/daily_task.h"
#include "core/numbers/big_string.h"
#include "features/daily_tasks/daily_task_item_view.h"
#include "features/daily_tasks/daily_tasks_config.h"
#include "shell/kit/buttons.h"
#include "shell/kit/effects.h"
#include "shell/localization/localization_manager.h"

namespace {

constexpr float TEXT_X = -120;
constexpr float TEXT_WIDTH = 600;
constexpr float BUTTON_X = 528;

void addTaskDescription(DailyTaskItemView& view, GameObject& row) {
    const TextStyle style = TextStyles::BODY.Sized(42).Aligned(Align::Start);
    GameObject& column = AddColumn(row, {{TEXT_X, 0}}, 12);
    // The fills are functions rather than finished texts, because the label stays while the task
    // in this place changes. They hold a reference to the view, which lives on the same row.
    view.TxtDescription =
        &AddLabel(AddObject(column, {{}, {TEXT_WIDTH, 116}}), {{}, {TEXT_WIDTH, 116}, "Description"}, style)
             .Fill("<AnimalName>",
                   [&view] { return Localize(AnimalsSettingsData::NameKey(view.Task().AnimalId)); })
             .Fill("<Number>", [&view] { return Big::BigString::ToString(view.Task().ValueToComplete); });

    view.ImgProgressbar = &AddProgressBar(column, {{}, {TEXT_WIDTH, 60}}, Palette::GO);
    // The parent is taken so that hiding it removes the whole bar, along with the progress text
    // added to it below.
    view.ProgressGO = view.ImgProgressbar->Object().Parent();
    view.TxtProgress =
        &AddValue(*view.ProgressGO, {{}, {TEXT_WIDTH - 40, 48}, "Progress"}, TextStyles::FIGURE.Sized(34));
}

void addTaskReward(DailyTaskItemView& view, GameObject& row) {
    view.RewardGO = &AddPlate(row, {{300, 0}, {190, 190}, "Reward"}, INSET_PLATE).Object();
    const auto addLine = [&view](float y, std::string_view icon, int amount) {
        const TextStyle style = TextStyles::FIGURE.Sized(40).Aligned(Align::Start);
        AddAmount(*view.RewardGO, {{4, y}, {168, 64}}, icon, style).Value.SetInteger(amount);
    };
    // These are the arrays that a claim pays from, so the figures shown match the amounts given.
    // SlotId must be a valid index into both.
    addLine(42, "crystal", DailyTasksConfig::REWARD_HARD_CURRENCY[view.SlotId]);
    addLine(-42, "star", DailyTasksConfig::REWARD_EXP[view.SlotId]);
}

void addTaskButtons(DailyTaskItemView& view, GameObject& row) {
    // Both buttons stand at the same x. Init shows this one for a task under way and the other for
    // a completed one, never both.
    view.BtnRefresh = &AddIconButton(row, {{BUTTON_X, 0}, {130, 134}, "Discard"}, "refresh");
    view.BtnClaim = &AddButton(row, {{BUTTON_X, 0}, {236, 126}, "Claim"}, "Daily.Claim").Control;
    GameObject& claim = view.BtnClaim->Object();
    Wiggle(claim.Add<Animator>().Add("Call"), claim).Lasting(2.2F).Looping();
    AddTwinkles(claim, {{}, {236, 170}});
}

}  // namespace

DailyTaskItemView& AddDailyTaskItem(GameObject& list, int slotId) {
    const std::string name = "DailyTask_" + std::to_string(slotId);
    Image& background = AddImage(list, {{}, {1340, 250}, name}, {});
    GameObject& row = background.Object();
    // Added before the helpers below run, since they write into its fields and read its SlotId.
    auto& view = row.Add<DailyTaskItemView>(slotId);
    view.ImgItemBkg = &background;

    view.ItemGO =
        &AddPlate(row, {{-545, 0}, {200, 200}}, {Palette::Pale(Palette::CRYSTAL, 0.6F), 30, 5}).Object();
    view.ImgKind = &AddImage(*view.ItemGO, {{0, -3}, {160, 160}}, "question");
    MakeFloat(view.ImgKind->Object(), 6);
    addTaskDescription(view, row);
    addTaskReward(view, row);
    addTaskButtons(view, row);

    // At 425 with a width of 430 the timer spans 210 to 640, across the reward and the buttons.
    // That works because it shows only for an empty place, when Init hides those.
    const Amount timer = AddAmount(row, {{425, 0}, {430, 76}, "Timer"}, "hourglass");
    view.TimerGO = &timer.Row;
    view.TxtTimer = &timer.Value;
    return view;
}
