/*
 * Carries a shop item from the request to its effect: look it up, check the price, mark it used,
 * pay, announce the purchase and apply the effect. An unknown id or a price out of reach ends it
 * before anything changes except for the sound.
 */
#include <utility>

#include "core/events/game_events.h"
#include "core/events/notices.h"
#include "core/events/shop_events.h"
#include "core/model/game_model.h"
#include "core/numbers/decimal.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"
#include "shop/item_effects.h"
#include "shop/screen/shop_view.h"
#include "shop/shop_controller.h"

void ShopController::onBuyShopItem(int id) {
    PlaySoundEffect(Sounds::SHOP_ITEM_BOUGHT);
    buyShopItem(id);
}

void ShopController::buyShopItem(int id) {
    const ShopBonusesData* item = Model().FindShopItem(id);
    if (!item || !canAfford(*item)) return;

    ShopView& shop = *View().ShopView;
    // Items without a crystal price and free gifts sell once; a paid crystal item can be bought
    // repeatedly and keeps its card.
    const bool isOncePerRun = item->HardCost == 0 || item->IsFree;
    if (isOncePerRun) {
        // A quick second tap asks again before the card has gone.
        if (Model().IsShopItemUsed(id)) return;
        // Recorded before HideItem, which may refill the gap at once from the items then on offer.
        Model().UsedShopBonusItems.push_back(id);
        shop.HideItem(id);
    }
    if (!item->IsFree) pay(*item);
    if (item->BigSoftCost > 0) Broadcast(ShopEvents::PURCHASED_SOFT_BONUS);
    if (item->BigResetCost > 0) Broadcast(ShopEvents::PURCHASED_RESET_BONUS);
    // Reading the flag also clears it, so the notice goes out once each time it is set. Items
    // without a crystal price never reach the exchange and leave it alone.
    if (item->HardCost > 0 && std::exchange(Model().IsIAPMade, false))
        Notify(Notices::FIRST_HARD_ITEM_AFTER_PURCHASE);
    ApplyItemEffect(*item, Model());

    // Brings back the paid item that the gift stood in for.
    if (item->IsFree && shop.CurrentTab == ShopTabs::Hard) shop.OpenShopTab(ShopTabs::Hard);
}

bool ShopController::canAfford(const ShopBonusesData& item) const {
    const GameModel& model = Model();
    return item.IsFree || (model.HasCoins(item.BigSoftCost) && model.HardValue() >= item.HardCost &&
                           model.HasHearts(item.BigResetCost));
}

void ShopController::pay(const ShopBonusesData& item) {
    GameModel& model = Model();
    model.SpendCoins(item.BigSoftCost);
    model.SetHardValue(model.HardValue() - item.HardCost);
    model.SpendHearts(item.BigResetCost);
}

// 1 stands for no multiplier at all, so the first grant replaces it and later ones add up.
void ShopController::onIncreasePermanentProfitMultiplier(float multiplier) {
    float& total = Model().PermanentBonusMultiplier;
    // From 1, a grant of 2 gives 2, and a further grant of 3 gives 5.
    total = total == 1 ? multiplier : total + multiplier;
    Broadcast(GameEvents::SHOW_CURRENCY_HINT, "PermanentMultiplierHint",
              "+" + Decimal::General(multiplier) + "X");
}
