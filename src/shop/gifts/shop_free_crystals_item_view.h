#pragma once

#include "shop/gifts/gift_card_view.h"

// The first card of the crystal packs' tab: crystals for nothing, then once more for an ad, then a wait.
class ShopFreeCrystalsItemView : public GiftCardView {
public:
    ValueText* TxtCrystalsNumber = nullptr;
    GameObject* ImgVIPBadge = nullptr;

protected:
    State state() const override;
    double secondsLeft() const override;
    Event<> request() const override;

    void OnEnable() override { showGift(); }
    void OnUpdate(float deltaTime) override;

private:
    void showGift();
};
