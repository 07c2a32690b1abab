/*
 * Ends a purchase or a restore: clears the restore flag, shows the crystals gained and tells the
 * game that the popup is gone.
 */
#include "shop/store/thank_you_popup_view.h"

#include <utility>

#include "core/model/game_model.h"
#include "core/model/grants.h"

void ThankYouPopupView::onSubmitPressed() {
    Model().IsRestoreStarted = false;
    // Taken out of the model as it is read, so the same pack is not toasted twice.
    if (const auto pack = std::exchange(Model().LaSTIAPMade, std::nullopt))
        Grants::Toast(Currencies::Hard, pack->HardCurrency);
    PopUpView::onSubmitPressed();
    Broadcast(PopupEvents::HIDE_THANKYOU_POPUP);
}
