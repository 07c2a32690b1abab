/*
 * Reads the free crystals' state from the model and dresses the card to match. The base class asks
 * for state, time and request; showGift() refreshes the caption, picture, amount and badge when
 * the card is enabled and on every update.
 */
#include "shop/gifts/shop_free_crystals_item_view.h"

#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "shell/kit/elements.h"

GiftCardView::State ShopFreeCrystalsItemView::state() const {
    // The free gift is tested first, so it wins if both flags are set.
    if (Model().IsFreeCrystalsActive) return State::Free;
    return Model().IsFreeCrystalsForAdsActive ? State::Ad : State::Waiting;
}

double ShopFreeCrystalsItemView::secondsLeft() const {
    // The model's time counts up towards the limit: with a limit of 14400 and 3600 passed, 10800
    // seconds are left.
    return GameRules::FreeCrystalsMaxTime - Model().FreeCrystalsCurrentTime;
}

Event<> ShopFreeCrystalsItemView::request() const {
    // Asked for only while the gift is on offer, so a state other than Free means Ad here.
    return state() == State::Free ? GameEvents::GET_FREE_CRYSTALS : GameEvents::REWARD_GET_FREE_CRYSTALS;
}

void ShopFreeCrystalsItemView::OnUpdate(float deltaTime) {
    GiftCardView::OnUpdate(deltaTime);
    showGift();
}

void ShopFreeCrystalsItemView::showGift() {
    // By state.
    static constexpr std::string_view CAPTIONS[] = {"11.3.0_Shop_Purchase.FreeCrystals.State.Active.Text",
                                                    "11.3.0_Shop_Purchase.FreeCrystals.State.Ads.Text",
                                                    "11.3.0_Shop_Purchase.FreeCrystals.State.Inactive.Text"};
    // The captions must keep the order of State: Ad is 1 and picks the second.
    Caption->SetKey(CAPTIONS[static_cast<int>(state())]);
    Icon->SetPicture(state() == State::Ad ? "free_crystals" : "crystal_jar");
    TxtCrystalsNumber->SetInteger(Model().FreeCrystalsNum);
    ImgVIPBadge->SetActive(Model().IsSubscriptionActive);
}
