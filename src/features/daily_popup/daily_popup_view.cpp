/*
 * Keeps the dashboard in sight over the daily popups, requests an interstitial when one closes,
 * and lays out their shared frame.
 */
#include "features/daily_popup/daily_popup_view.h"

#include "core/model/interstitials.h"
#include "shell/main_view/game_view.h"

void DailyPopupView::ShowMessage() {
    PopUpView::ShowMessage();
    View().ShowDashboard();
}

void DailyPopupView::onClosePressed() {
    PopUpView::onClosePressed();
    RequestInterstitial(_placement);
}

GameObject& BuildDailyPopupFrame(DailyPopupView& view, PopupDesign design) {
    constexpr float COLUMN_X = -700;
    // Replaces any size the caller gave.
    design.Size = {1940, 980};
    BuildPopupFrame(view, design);
    view.Panel->At(0, -110);
    // Without a button the picture and the message move down into the space it leaves.
    view.MessageImage->Object().At(COLUMN_X, view.Submit ? 200 : 140);
    view.Message->Object().At(COLUMN_X, view.Submit ? -135 : -230).Sized(430, 250);
    if (view.Submit) view.Submit->Object().At(COLUMN_X, -360).Zoomed(0.84F);
    // The room spans -452 to 908, clear of the message, which ends at -485.
    return AddObject(*view.Panel, {{228, -26}, {1360, 820}});
}
