#pragma once

#include "shell/hud/sliding_view.h"

// The HUD's way into the shop. Its badge says that the coins would pay for an item.
class ShopButtonView : public SlidingView {
public:
    ShopButtonView() : SlidingView("ShowUpShopBtn", "ExitShopBtn") {}

    GameObject* ShopCounter = nullptr;

protected:
    bool isWanted() const override;
    void OnEnable() override;

private:
    Routine watchPrices();
    bool isAnyItemAffordable() const;
};
