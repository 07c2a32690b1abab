#pragma once

#include "shell/popups/pop_up_view.h"

class ShopInAppItemView;

// Opens when the crystals fall short of a price. It proposes the smallest pack that covers the shortfall, or
// else the largest; its submit button leads to all the packs.
class BuyMoreCrystalsPopupView : public PopUpView {
public:
    void ShowMessage() override;

    ShopInAppItemView* MakeIAP = nullptr;
};
