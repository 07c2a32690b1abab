/*
 * Drives a gift card by polling: OnUpdate asks the subclass for its state and shows the button
 * that fits. Presses on any of the three buttons meet in onPressed, which broadcasts the
 * subclass's request.
 */
#include "shop/gifts/gift_card_view.h"

#include "services/ads/ad_plugins_manager.h"
#include "shop/screen/shop_card.h"

void GiftCardView::OnStart() {
    for (Button* button : {Body, SubmitFree, SubmitAds}) button->OnClick.Add(*this, &GiftCardView::onPressed);
}

void GiftCardView::OnUpdate(float /*deltaTime*/) {
    const State current = state();
    // Without a NoAdGO the card keeps its ad button in view, but it cannot be pressed until an ad
    // is ready.
    const bool awaitsAd = NoAdGO && current == State::Ad && !AdPluginsManager::Instance().IsRewardedReady();
    SubmitFree->Object().SetActive(current == State::Free);
    SubmitAds->Object().SetActive(current == State::Ad && !awaitsAd);
    SubmitInactiveGO->SetActive(current == State::Waiting || awaitsAd);
    Countdown->Object().SetActive(current == State::Waiting);
    if (NoAdGO) NoAdGO->SetActive(awaitsAd);
    if (current == State::Waiting) Countdown->SetTime(secondsLeft());

    const bool isPressable = isOnOffer();
    // SubmitFree is left out because it shows only in the Free state, which is always on offer.
    for (Button* button : {Body, SubmitAds}) button->SetInteractable(isPressable);
}

bool GiftCardView::isOnOffer() const {
    return state() == State::Free || (state() == State::Ad && AdPluginsManager::Instance().IsRewardedReady());
}

void GiftCardView::onPressed() {
    // The offer is checked again at the press, and further presses are dropped until the bounce
    // ends.
    if (_isBouncing || !isOnOffer()) return;
    _isBouncing = true;
    BounceCard(Object(), [this] { _isBouncing = false; });
    Broadcast(request());
}
