#pragma once

#include <string>
#include <string_view>

enum class ProductType { Consumable, NonConsumable, Subscription };

// The enumerator's own name, such as "NonConsumable".
std::string_view NameOf(ProductType type);

// What the store knows of one product and, once it has been bought, of its latest purchase.
struct StoreProduct {
    std::string Id;
    std::string StoreSpecificId;
    ProductType Type = ProductType::Consumable;
    bool IsAvailable = false;

    std::string LocalizedTitle;
    std::string LocalizedPriceText;  // "$0.99"
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;

    std::string TransactionId;

    // Empty, or JSON with the texts "Store", "TransactionID" and "Payload". The payload is JSON again, with
    // the texts "Json" and "Signature".
    std::string Receipt;
};
