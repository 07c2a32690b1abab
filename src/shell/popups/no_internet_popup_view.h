#pragma once

#include "shell/popups/pop_up_view.h"

// Says that there is no connection. Confirming it also lets the tutorial past the steps that teach a bonus.
class NoInternetPopupView : public PopUpView {
protected:
    void onSubmitPressed() override;
};
