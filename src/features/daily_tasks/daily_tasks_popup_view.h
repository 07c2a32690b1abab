#pragma once

#include <vector>

#include "features/daily_rewards/daily_popup.h"

class DailyTaskItemView;

// The list of the three daily tasks.
class DailyTasksPopupView : public DailyPopupView {
public:
    DailyTasksPopupView() : DailyPopupView("Daily Tasks") {}

    void ShowMessage() override;

    std::vector<DailyTaskItemView*> Items;
};
