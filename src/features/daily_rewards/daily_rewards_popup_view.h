#pragma once

#include <vector>

#include "features/daily_popup/daily_popup_view.h"

class DailyRewardItemView;

// The calendar. Its button claims today's cell, and after that counts down to midnight.
class DailyRewardsPopupView : public DailyPopupView {
public:
    DailyRewardsPopupView() : DailyPopupView("Daily Rewards") {}

    void ShowMessage() override;

    std::vector<DailyRewardItemView*> Items;
    GameObject* CooldownTimerGO = nullptr;
    ValueText* CooldownTimer = nullptr;

protected:
    void OnUpdate(float deltaTime) override;
    void onSubmitPressed() override;

private:
    void updateClaimButton();
};
