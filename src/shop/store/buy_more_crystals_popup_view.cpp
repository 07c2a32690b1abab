/*
 * Picks the pack to propose from the price stored in the model.
 */
#include "shop/store/buy_more_crystals_popup_view.h"

#include <algorithm>

#include "core/model/game_model.h"
#include "shop/store/shop_in_app_item_view.h"

void BuyMoreCrystalsPopupView::ShowMessage() {
    const double shortfall = Model().CurrentHardCurrencyCost - Model().HardValue();
    // A copy, so sorting leaves the model's order alone. With packs of 20 and 100, a shortfall of
    // 60 picks 100.
    auto packs = Model().ShopInAppBonuses;
    std::ranges::stable_sort(packs, {}, &ShopInAppBonusesData::HardCurrency);
    const auto covering = std::ranges::upper_bound(packs, shortfall, {}, &ShopInAppBonusesData::HardCurrency);
    MakeIAP->Init(covering == packs.end() ? packs.at(packs.size() - 1) : *covering);
    show();
}
