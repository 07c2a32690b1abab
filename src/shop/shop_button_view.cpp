/*
 * Shows the shop button once the tutorial has reached it and the screen is free, and rechecks its
 * badge every half second while displayed.
 */
#include "shop/shop_button_view.h"

#include "core/model/game_model.h"
#include "engine/scene/game_object.h"

bool ShopButtonView::isWanted() const {
    return Model().CurrentTutorialStep >= TutorialSteps::ShopSoft_ShopBtn && isScreenFree();
}

void ShopButtonView::OnEnable() {
    SlidingView::OnEnable();
    StartRoutine(watchPrices());
}

Routine ShopButtonView::watchPrices() {
    constexpr double INTERVAL = 0.5;
    while (true) {
        if (IsDisplayed()) ShopCounter->SetActive(isAnyItemAffordable());
        co_await Seconds(INTERVAL);
    }
}

bool ShopButtonView::isAnyItemAffordable() const {
    const GameModel& model = Model();
    for (const ShopBonusesData* item : model.SoftCurrencyItemList()) {
        // Stopping at the first item beyond the player's coins relies on the list running from
        // cheap to dear.
        if (!model.HasCoins(item->BigSoftCost)) return false;
        if (model.Slots[item->SlotId].Active && !model.IsShopItemUsed(item->Id)) return true;
    }
    return false;
}
