#pragma once

#include "shell/popups/pop_up_view.h"

// Follows every purchase. However it is closed, the toasts of what was bought come next.
class ThankYouPopupView : public PopUpView {
protected:
    void onSubmitPressed() override;
    void onClosePressed() override { onSubmitPressed(); }
};
