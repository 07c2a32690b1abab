#pragma once

#include "shell/hud/sliding_view.h"

// The calendar's button on the HUD, which appears after the tutorial's jukebox lesson.
class DailyRewardsButtonView : public SlidingView {
public:
    DailyRewardsButtonView() : SlidingView("ResetBtnShowUp", "ResetBtnExit") {}

protected:
    void OnCreate() override;
    bool isWanted() const override;
};

// The badge that shows while today's reward waits.
class DailyRewardIndicatorView : public ViewBase<Game> {
public:
    GameObject* IndicatorGO = nullptr;

protected:
    void OnUpdate(float deltaTime) override;
};
