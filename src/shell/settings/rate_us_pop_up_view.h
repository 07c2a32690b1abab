#pragma once

#include "shell/popups/pop_up_view.h"

// Asks for a rating in the store, and offers those who would rather complain a way to do that instead.
class RateUsPopUpView : public PopUpView {
public:
    void ShowMessage() override;

    Button* Feedback = nullptr;  // none without a social page

protected:
    void addListeners() override;
    void removeListeners() override;

private:
    void onFeedbackPressed();
};
