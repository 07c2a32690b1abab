/*
 * Shows prices and counts on the package cards and turns presses into notices or broadcasts; the
 * purchases themselves are not made here. The coin price is worked out afresh from the model on
 * each update and each press, so a press does not rely on the figure shown.
 */
#include "shop/packages/package_views.h"

#include <numbers>

#include "core/events/game_events.h"
#include "core/events/notices.h"
#include "core/events/shop_events.h"
#include "core/model/game_model.h"
#include "core/numbers/big_string.h"
#include "core/numbers/double_to_string.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/button.h"
#include "platform/system/log.h"
#include "shell/widgets/value_text.h"

Big::BigDouble SoftPackagePrice(const GameModel& model) {
    const LotterySoftCurrencyShopProgressionData& progression = model.LotterySoftCurrencyProgression;
    // The price is Multiplier * e^(PowerMultiplier * packages bought), so the first costs exactly
    // Multiplier. Beyond an exponent of about 709 a double would overflow, hence BigDouble.
    const double power = progression.PowerMultiplier * model.CurrentGachaPackageBought;
    return Big::BigDouble::Pow(std::numbers::e, power) * progression.Multiplier;
}

void ShopSoftCurrencyLotteryItemView::OnUpdate(float /*deltaTime*/) {
    const Big::BigDouble price = SoftPackagePrice(Model());
    // Rounded for display only; the comparison below uses the full price.
    Figure->SetAmount(price.RoundSmall(15));
    for (Button* button : {Body, Submit}) button->SetInteractable(Model().SoftCurrency() > price);
}

void ShopSoftCurrencyLotteryItemView::onPressed() {
    const Big::BigDouble price = SoftPackagePrice(Model());
    Log::Info("Package price: {}, coins: {}", Big::BigString::ToString(price),
              Big::BigString::ToString(Model().SoftCurrency()));
    if (Model().HasCoins(price)) Notify(Notices::BUY_SOFT_CURRENCY_GACHA_PACKAGE, price);
}

void ShopHardCurrencyLotteryView::OnEnable() {
    // Written once per enabling, so Figure must be set while the page is still hidden.
    Figure->SetText(DoubleToString::GetString(Model().LotteryHardCurrencyShop.at(Id).HardCurrency));
}

void ShopHardCurrencyLotteryView::onPressed() {
    const double price = Model().LotteryHardCurrencyShop.at(Id).HardCurrency;
    // Having exactly the price is enough. The popup is given the whole price, not the shortfall.
    if (Model().HardValue() < price) return Broadcast(ShopEvents::OPEN_BUY_CRYSTALS_POPUP, price);
    Notify(Notices::BUY_HARD_CURRENCY_GACHA_PACKAGE, Id, GuarantiedPtCard);
}

void ShopOpenLotteryView::OnUpdate(float /*deltaTime*/) {
    Figure->SetInteger(Model().GachaPackages);
}

void ShopOpenLotteryView::onPressed() {
    Broadcast(GameEvents::OPEN_GACHA_PACKAGE, false);
}

void ShopLotteryItemsUpdaterView::OnUpdate(float /*deltaTime*/) {
    const bool hasPackages = Model().GachaPackages > 0;
    OpenPackageGO->SetActive(hasPackages);
    BuyLotteryPackageGO->SetActive(!hasPackages);
}
