#pragma once

#include <vector>

#include "features/daily_popup/daily_popup_view.h"

class DailyTaskItemView;

// The list of the three daily tasks.
class DailyTasksPopupView : public DailyPopupView {
public:
    DailyTasksPopupView() : DailyPopupView("Daily Tasks") {}

    void ShowMessage() override;

    std::vector<DailyTaskItemView*> Items;
};
