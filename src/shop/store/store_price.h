#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Localization {
class TextLocalization;
}

// The text key of the word that stands in for a price until the store is ready.
inline constexpr std::string_view UNKNOWN_PRODUCT_PRICE = "11_Shop.Buy.Text";

// Makes a label show the store's price of a product, which is asked for at every refresh.
void ShowStorePrice(Localization::TextLocalization& label, std::function<std::string()> storeId);
