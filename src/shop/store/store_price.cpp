/*
 * Hooks into the label's text step, so that each refresh asks for the product id anew and shows
 * the price known by then.
 */
#include "shop/store/store_price.h"

#include <utility>

#include "shell/localization/text_localization.h"
#include "shop/store/iap_controller.h"

void ShowStorePrice(TextLocalization& label, std::function<std::string()> storeId) {
    label.PostProcessText = [storeId = std::move(storeId)](const std::string& /*word*/) {
        return IAPController::GetLocalizedPrice(storeId());
    };
    label.SetKey(UNKNOWN_PRODUCT_PRICE);
}
