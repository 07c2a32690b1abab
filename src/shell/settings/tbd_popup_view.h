#pragma once

#include "shell/popups/pop_up_view.h"

// Answers the buttons of features that are still to come, and tells the version.
class TBDPopupView : public PopUpView {
protected:
    void OnStart() override;
};
