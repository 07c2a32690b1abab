#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/store_product.h"

enum class StoreInitializationFailure { PurchasingUnavailable, NoProductsAvailable };

enum class PurchaseFailure {
    UserCancelled,
    PurchasingUnavailable,
    ProductUnavailable,
    ExistingPurchasePending,
    DuplicateTransaction,  // the product is owned already, or its last purchase is still unconfirmed
    PaymentDeclined,
};

// The enumerator's own name, such as "UserCancelled".
std::string_view NameOf(PurchaseFailure reason);

// The products that the game wants to sell.
struct StoreConfiguration {
    struct Product {
        std::string Id;
        ProductType Type = ProductType::Consumable;
    };

    void AddProduct(std::string id, ProductType type) { Products.push_back({std::move(id), type}); }

    std::vector<Product> Products;
};

// Hears the store's answers.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreInitializationFailure reason) = 0;

    // A product has been paid for: just now, in an earlier run that never confirmed it (these arrive right
    // after `OnInitialized`), or long ago, when purchases are being restored.
    virtual void OnPurchaseCompleted(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) = 0;
};

// The in-app store.
class StoreService {
public:
    virtual ~StoreService() = default;

    // May be called again after a failure. The listener must last as long as frames run.
    virtual void Initialize(const StoreConfiguration& configuration, StoreListener& listener) = 0;

    // Null until the store is initialised, and for a product that was not in the configuration.
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;

    // Once the store is initialised, ends in the listener's `OnPurchaseCompleted` or `OnPurchaseFailed`.
    virtual void InitiatePurchase(std::string_view id) = 0;

    // Says that the purchase has been granted and the grant saved. Until then the store delivers it again
    // at every start. Confirming twice, or confirming a restored product, does no harm.
    virtual void ConfirmPurchase(const StoreProduct& product) = 0;

    // Delivers each durable product and subscription that the player owns as a completed purchase, and
    // then answers.
    virtual void RestoreTransactions(std::function<void(bool succeeded)> answered) = 0;

    // Hears of purchases that wait for somebody's approval. They complete or fail later, like any other.
    virtual void SetDeferredListener(std::function<void(const StoreProduct&)> deferred) = 0;
};
