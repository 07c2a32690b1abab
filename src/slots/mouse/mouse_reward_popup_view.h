#pragma once

#include "shell/popups/pop_up_view.h"

class ValueText;

// Shows what the quick mouse carried, to be had for an ad. A stray tap on the backdrop does not lose it.
class MouseRewardPopupView : public PopUpView {
public:
    void ShowMessage() override;

    Image* RewardImg = nullptr;
    ValueText* RewardTxt = nullptr;

protected:
    void onSubmitPressed() override;
    void onPopupBackgroundClicked() override {}
};
