/*
 * Shows the task in one place of the list and handles its discard and claim buttons. Init redraws
 * the whole row for an empty, running or completed place, while updateFigures renews just the
 * countdown or the progress on each update. The view keeps no copy of the task but reads it from
 * the model. A claim pays first and then takes the same way as a discard, which broadcasts
 * REFRESH_TASK and redraws.
 */
#include "features/daily_tasks/daily_task_item_view.h"

#include "core/events/daily_tasks_events.h"
#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/model/grants.h"
#include "core/numbers/big_string.h"
#include "engine/motion/tweener.h"
#include "engine/widgets/button.h"
#include "features/daily_tasks/daily_task_draw.h"
#include "features/daily_tasks/daily_tasks_config.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"
#include "slots/animals/animal_pictures.h"
#include "slots/effects/collectable_objects_pool.h"

namespace {

constexpr Plate ACTIVE_ROW{Palette::WHITE, 38};
constexpr Plate COMPLETED_ROW{Palette::Pale(Palette::GO, 0.65F), 38};
constexpr Plate EMPTY_ROW{Palette::UNAVAILABLE, 38};

// Tasks about a particular animal show its own icon, the rest a fixed picture. NotSet, or a value
// without a case, ends at the question mark.
std::string kindPicture(const DailyTask& task) {
    switch (task.Type()) {
        case DailyTaskType::Prestige: return "farewell_picture";
        case DailyTaskType::LongTimeBonus: return "jukebox";
        case DailyTaskType::ShortTimeBonus: return "lollipop";
        case DailyTaskType::Comfort:
        case DailyTaskType::InviteAnimal: return AnimalIcon(task.AnimalId);
        case DailyTaskType::SkipTime: return "clock";
        case DailyTaskType::BuySoftBonus:
        case DailyTaskType::GetSoftCurrency: return "coins";
        case DailyTaskType::GetPackages:
        case DailyTaskType::OpenPackages: return "package";
        case DailyTaskType::BuyResetBonus:
        case DailyTaskType::GetResetCurrency: return "hearts";
        case DailyTaskType::DoubleIdleIncome: return "item_offline";
        case DailyTaskType::GetHardCurrency: return "crystals";
        case DailyTaskType::LevelUp: return "star";
        case DailyTaskType::NotSet: break;
    }
    return "question";
}

}  // namespace

void DailyTaskItemView::OnStart() {
    BtnRefresh->OnClick.Add(*this, &DailyTaskItemView::onRefresh);
    BtnClaim->OnClick.Add(*this, &DailyTaskItemView::onClaim);
    Listen(DailyTasksEvents::GENERATE_TASK, &DailyTaskItemView::onTaskChanged);
    Listen(DailyTasksEvents::COMPLETE_TASK, &DailyTaskItemView::onTaskChanged);
    Listen(GameEvents::MODEL_DATA_LOADED, &DailyTaskItemView::Init);
}

const DailyTask& DailyTaskItemView::Task() const {
    // A reference into the model's list, so it is fetched anew for each use instead of being
    // stored. SlotId must lie within the list.
    return Model().DailyTasks[SlotId];
}

void DailyTaskItemView::Init() {
    const DailyTask& task = Task();
    // Emptiness is tested first, so a completed flag on an empty place cannot bring up the claim
    // button. Just one of the three states holds.
    const bool isEmpty = task.Type() == DailyTaskType::NotSet;
    const bool isCompleted = !isEmpty && task.IsCompleted;
    const bool isUnderWay = !isEmpty && !isCompleted;

    ImgItemBkg->SetPicture(PlatePicture(isEmpty ? EMPTY_ROW : isCompleted ? COMPLETED_ROW : ACTIVE_ROW));
    ItemGO->Grey = isEmpty;
    ImgKind->SetPicture(kindPicture(task));
    TimerGO->SetActive(isEmpty);
    RewardGO->SetActive(!isEmpty);
    ProgressGO->SetActive(isUnderWay);
    BtnRefresh->Object().SetActive(isUnderWay);
    BtnClaim->Object().SetActive(isCompleted);
    TxtDescription->SetKey(isEmpty ? "02.3_DailyTasks.Task.None" : task.LocalizationKey);
    TxtDescription->Refresh();
    // The target is put behind the figure here, as in 3/10; later updates change only the amount
    // in front.
    TxtProgress->Between({}, "/" + Big::BigString::ToString(task.ValueToComplete));
    // Called at once, so the redrawn row does not keep the former task's figures until the next
    // update.
    updateFigures();
}

void DailyTaskItemView::updateFigures() {
    const DailyTask& task = Task();
    // The added second keeps the countdown above zero until the place is due: with 0.4 seconds
    // left it is given 1.4. Leaving here also keeps an empty place out of the division below.
    if (task.Type() == DailyTaskType::NotSet) return TxtTimer->SetTime(SecondsUntilRefill(task) + 1);

    TxtProgress->SetAmount(task.ValueCurrent);
    // A reached target fills the bar outright, so progress beyond it cannot overfill the bar, and
    // a sum a hair short still shows as full. Otherwise 3 of 4 fills 0.75.
    ImgProgressbar->FillAmount =
        IsTargetReached(task) ? 1 : (task.ValueCurrent / task.ValueToComplete).ToFloat();
}

void DailyTaskItemView::onTaskChanged(int slot) {
    // The event reaches all the rows and carries the number of the place that changed.
    if (slot == SlotId) Init();
}

// The crystals are not announced as a gain: one task's reward does not count towards another.
void DailyTaskItemView::onClaim() {
    const int crystals = DailyTasksConfig::REWARD_HARD_CURRENCY[SlotId];
    // The position is taken before onRefresh, which may hide the reward.
    View().StarsPool->AnimateCollectableObject(RewardGO->ScreenPosition());
    Model().SetPlayerXP(Model().PlayerXP() + DailyTasksConfig::REWARD_EXP[SlotId]);
    Model().SetHardValue(Model().HardValue() + crystals);
    Grants::Toast(Currencies::Hard, crystals);
    // Nothing in this method clears the task; that is left to whoever handles REFRESH_TASK.
    onRefresh();
}

void DailyTaskItemView::onRefresh() {
    PlaySoundEffect(Sounds::BUTTON_TAP);
    Tweener::Scale(Object(), 1.07F, 0.1F);
    // Delayed by the length of the first tween, so the row shrinks back only after it has grown.
    Tweener::Scale(Object(), 1, 0.15F).Delayed(0.1F);
    Broadcast(DailyTasksEvents::REFRESH_TASK, SlotId);
    // Comes after the broadcast, to show what the place holds once its listeners have run.
    Init();
}
