#pragma once

#include "shop/offers/offer_popup_view.h"

// Sells the current hot offer while it lasts. The pet offer's animal is chosen as the popup opens.
class HotOfferPopupView : public OfferPopupView {
public:
    HotOfferPopupView() : OfferPopupView(IAPItem::HotOffer) {}

    void ShowMessage() override;

    ValueText* TimeLeft = nullptr;

protected:
    void OnUpdate(float deltaTime) override;
    void onSubmitPressed() override;

private:
    bool hasRunOut() const;
};
