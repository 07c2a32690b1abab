#pragma once

#include <string>
#include <utility>

#include "shell/popups/popup_frame.h"

// What the calendar and the task list share: the currency counters stay in sight, so that the player sees the
// rewards arrive, and closing is a moment for an interstitial.
class DailyPopupView : public PopUpView {
public:
    void ShowMessage() override;

protected:
    explicit DailyPopupView(std::string placement) : _placement(std::move(placement)) {}

    void onClosePressed() override;

private:
    std::string _placement;
};

// A wide panel under the dashboard, with the picture, the message and the button in a column on its left.
// Gives the room that is left for the content.
GameObject& BuildDailyPopupFrame(DailyPopupView& view, PopupDesign design);
