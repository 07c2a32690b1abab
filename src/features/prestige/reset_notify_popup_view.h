#pragma once

#include "core/events/notices.h"
#include "shell/popups/pop_up_view.h"

// Asks whether to remind the player when the next prestige needs no ad.
class ResetNotifyPopupView : public PopUpView {
protected:
    void onSubmitPressed() override {
        Notify(Notices::REGISTER_FOR_NOTIFICATIONS, REMINDER);
        PopUpView::onSubmitPressed();
    }

    void onClosePressed() override {
        Notify(Notices::REGISTER_FOR_NOTIFICATIONS_CANCELLED, REMINDER);
        hide();
    }

private:
    static constexpr const char* REMINDER = "Reset";
};
