#pragma once

#include "shop/offers/offer_popup_view.h"

// Sells the animal of the calendar's offer cell ahead of its day, with the gifts of the pet offer. However it
// closes, the calendar comes back.
class DailyRewardsOfferPopupView : public OfferPopupView {
public:
    DailyRewardsOfferPopupView() : OfferPopupView(IAPItem::DailyRewardsOffer) {}

    void ShowMessage() override;

protected:
    void hide() override;
};
