#pragma once

#include "shell/hud/sliding_view.h"

// The calendar's button on the HUD. It stands in the prestige button's place until that one appears.
class DailyRewardsButtonView : public SlidingView {
public:
    DailyRewardsButtonView(float lowY, float highY)
        : SlidingView("ResetBtnShowUp", "ResetBtnExit"), _lowY(lowY), _highY(highY) {}

protected:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;
    bool isWanted() const override;

private:
    float _lowY;
    float _highY;
};

// The badge that shows while today's reward waits.
class DailyRewardIndicatorView : public ViewBase<Game> {
public:
    GameObject* IndicatorGO = nullptr;

protected:
    void OnUpdate(float deltaTime) override;
};
