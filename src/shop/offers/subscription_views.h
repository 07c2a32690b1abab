#pragma once

#include "core/balance/hot_offer_data.h"
#include "shell/hud/sliding_view.h"
#include "shell/popups/pop_up_view.h"

// The crown in the HUD, which stays away once the player has subscribed.
class SubscriptionButtonView : public SlidingView {
public:
    using SlidingView::SlidingView;

protected:
    bool isWanted() const override;
};

// Presents the subscription with the store's price, and buys it.
class SubscriptionPopupView : public PopUpView {
public:
    static const HotOfferData& Offer();

    void ShowMessage() override;

    Button* BtnVIP = nullptr;  // the picture, which does what the submit button does
    GameObject* NoAdsGO = nullptr;

protected:
    void addListeners() override;
    void removeListeners() override;
    void onSubmitPressed() override;
    void onClosePressed() override;
    void onPopupBackgroundClicked() override {}
};
