/*
 * Decides when the subscription button is wanted and runs the popup, in which the submit button
 * and the picture both lead to onSubmitPressed and so to the same purchase request.
 */
#include "shop/offers/subscription_views.h"

#include "core/events/iap_events.h"
#include "core/model/game_model.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/button.h"
#include "shell/localization/text_localization.h"
#include "shell/main_view/game_view.h"

namespace {

constexpr std::string_view SUBMIT_TITLE_FIRST_RUN_KEY = "05_Subscription.Button.Title_FirstTime";
constexpr std::string_view SUBMIT_TITLE_KEY = "05_Subscription.Button.Title";

}  // namespace

bool SubscriptionButtonView::isWanted() const {
    return !Model().IsSubscriptionActive && Model().IsUIActive && isScreenFree();
}

// Static, so that the popup's text callbacks can read the offer without a view. If the table lacks
// the row, at() throws.
const HotOfferData& SubscriptionPopupView::Offer() {
    return Model().HotOffers.at(static_cast<int>(HotOffers::hot_offer_subscription));
}

void SubscriptionPopupView::ShowMessage() {
    View().RemoveAllPopups();
    SubmitText->SetKey(Model().NumApplicationLaunches == 1 ? SUBMIT_TITLE_FIRST_RUN_KEY : SUBMIT_TITLE_KEY);
    NoAdsGO->SetActive(!Model().IsPayingUser);
    show();
}

void SubscriptionPopupView::addListeners() {
    PopUpView::addListeners();
    BtnVIP->OnClick.Add(*this, &SubscriptionPopupView::onSubmitPressed);
}

void SubscriptionPopupView::removeListeners() {
    PopUpView::removeListeners();
    // Undoes addListeners; a listener left behind would be joined by a second one the next time,
    // and one click would ask for the purchase twice.
    BtnVIP->OnClick.Remove(*this);
}

void SubscriptionPopupView::onSubmitPressed() {
    PopUpView::onSubmitPressed();
    Broadcast(IAPEvents::BUY_IAP, Offer().StoreId, IAPItem::SubscriptionOffer);
}

void SubscriptionPopupView::onClosePressed() {
    Broadcast(PopupEvents::HIDE_SUBSCRIPTION_OFFER);
    PopUpView::onClosePressed();
}
