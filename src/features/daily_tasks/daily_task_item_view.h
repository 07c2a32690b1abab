#pragma once

#include "core/game.h"
#include "shell/kit/elements.h"

class Button;
struct DailyTask;

// One place of the task list: a task with its progress and reward, or a grey countdown to the next.
class DailyTaskItemView : public ViewBase<Game> {
public:
    explicit DailyTaskItemView(int slotId) : SlotId(slotId) {}

    // Shows what the place holds now.
    void Init();

    const DailyTask& Task() const;

    const int SlotId;

    Image* ImgItemBkg = nullptr;
    GameObject* ItemGO = nullptr;
    Image* ImgKind = nullptr;
    TextLocalization* TxtDescription = nullptr;
    GameObject* ProgressGO = nullptr;
    Image* ImgProgressbar = nullptr;
    ValueText* TxtProgress = nullptr;
    GameObject* RewardGO = nullptr;
    Button* BtnRefresh = nullptr;
    Button* BtnClaim = nullptr;
    GameObject* TimerGO = nullptr;
    ValueText* TxtTimer = nullptr;

protected:
    void OnStart() override;
    void OnUpdate(float /*deltaTime*/) override { updateFigures(); }

private:
    void updateFigures();
    void onTaskChanged(int slot);
    void onClaim();
    void onRefresh();
};

DailyTaskItemView& AddDailyTaskItem(GameObject& list, int slotId);
