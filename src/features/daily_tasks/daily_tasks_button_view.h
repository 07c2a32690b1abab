#pragma once

#include "shell/hud/sliding_view.h"

// The task list's button on the HUD, which appears once tasks count.
class DailyTasksButtonView : public SlidingView {
protected:
    bool isWanted() const override;
};

// The badge that shows from a new or completed task until the list is opened.
class DailyTasksIndicatorView : public ViewBase<Game> {
public:
    GameObject* IndicatorGO = nullptr;

protected:
    void OnCreate() override;
};
