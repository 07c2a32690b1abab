/*
 * Turns store enumerators into fixed texts. The views point at string literals, so they stay valid
 * for the whole run.
 */
#include "platform/services/store_service.h"

std::string_view NameOf(ProductType type) {
    switch (type) {
        case ProductType::Consumable: return "Consumable";
        case ProductType::NonConsumable: return "NonConsumable";
        case ProductType::Subscription: return "Subscription";
    }
    // Reached only by a number cast to the enum that matches no enumerator. With no `default`, a
    // compiler can warn when a new one lacks its case.
    return "Unknown";
}

std::string_view NameOf(PurchaseFailure reason) {
    switch (reason) {
        case PurchaseFailure::UserCancelled: return "UserCancelled";
        case PurchaseFailure::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailure::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailure::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailure::PaymentDeclined: return "PaymentDeclined";
    }
    return "Unknown";
}
