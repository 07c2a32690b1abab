/*
 * Runs a test store in which a purchase passes through a chain of delayed steps: the server call,
 * the checks, the player's decision, an optional approval, the payment into the ledger and the
 * delivery to the listener. One flag lets a single purchase through at a time, and every way out
 * of the chain clears it before the listener is told. The ledger remembers what was paid, so
 * purchases that were never confirmed are delivered again at the next successful initialisation.
 * Nothing can be bought or restored until then, because the listener is set only at that point.
 */
#include "sandbox/store/sandbox_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/formats/json.h"
#include "sandbox/support/delayed_calls.h"
#include "sandbox/support/dialogs.h"

namespace {

StoreProduct describeProduct(const std::string& id, ProductType type,
                             const std::optional<StoreListing>& listing) {
    StoreProduct product{.Id = id, .StoreSpecificId = id, .Type = type};
    // Without a listing the product carries just its ids and type, and is not marked as available.
    if (!listing) return product;
    product.IsAvailable = true;
    product.LocalizedTitle = listing->Title;
    // The price always shows two decimals, so 1.5 becomes "$1.50".
    product.LocalizedPriceText = fmt::format("${:.2f}", listing->Price);
    product.LocalizedPrice = listing->Price;
    product.IsoCurrencyCode = "USD";
    return product;
}

// The receipt is JSON nested as text: Payload is a string that holds an object, and its Json field
// is again a string that holds the order. A reader has to parse three times to reach the product
// id.
std::string receiptFor(const StoreLedger::Purchase& purchase) {
    Value order = Value::Object();
    order.Add("Product", purchase.ProductId);
    order.Add("Order", purchase.TransactionId);

    Value payload = Value::Object();
    payload.Add("Json", Json::Print(order));
    payload.Add("Signature", "unsigned-" + purchase.TransactionId);

    Value receipt = Value::Object();
    receipt.Add("Store", "TestStore");
    receipt.Add("TransactionID", purchase.TransactionId);
    receipt.Add("Payload", Json::Print(payload));
    return Json::Print(receipt);
}

}  // namespace

SandboxStore::SandboxStore(const Surroundings& around, StoreCatalogue catalogue)
    : Server(around), _around(around), _catalogue(std::move(catalogue)), _ledger(around.Data) {}

void SandboxStore::Initialize(const StoreConfiguration& configuration, StoreListener& listener) {
    // The configuration is copied for the delayed call, but the listener is held by reference and
    // must outlive the store's use of it.
    Server.Call([this, configuration, &listener](bool reached) {
        // A second request made before the first was answered must not deliver everything twice.
        if (_listener == &listener) return;
        if (!reached) return listener.OnInitializeFailed(StoreInitializationFailure::PurchasingUnavailable);
        stock(configuration);
        if (std::ranges::none_of(_products, [](const auto& entry) { return entry.second.IsAvailable; })) {
            // The products are dropped again so that FindProduct finds nothing after a failed
            // start.
            _products.clear();
            return listener.OnInitializeFailed(StoreInitializationFailure::NoProductsAvailable);
        }
        // The listener is set before it is told, so that it can already start a purchase from
        // within OnInitialized.
        _listener = &listener;
        listener.OnInitialized();
        // The loop runs over a copy, since the listener may confirm a purchase during delivery,
        // and confirming a consumable erases it from the ledger's own list.
        for (const auto& purchase : std::vector(_ledger.Purchases())) {
            if (!purchase.IsConfirmed) deliver(purchase);
        }
    });
}

const StoreProduct* SandboxStore::FindProduct(std::string_view id) const {
    const auto found = _products.find(id);
    return found == _products.end() ? nullptr : &found->second;
}

void SandboxStore::InitiatePurchase(std::string_view productId) {
    if (!_listener) return;
    const std::string id(productId);
    if (std::exchange(_isPurchasing, true)) {
        // The refusal goes through reportFailure rather than endInFailure, which would clear the
        // flag that belongs to the purchase still under way.
        _around.Later.NextFrame([this, id] { reportFailure(id, PurchaseFailure::ExistingPurchasePending); });
        return;
    }
    Server.Call([this, id](bool reached) {
        if (!reached) return endInFailure(id, PurchaseFailure::PurchasingUnavailable);
        if (const auto obstacle = obstacleTo(id)) return endInFailure(id, *obstacle);
        askPlayer(id);
    });
}

void SandboxStore::ConfirmPurchase(const StoreProduct& product) {
    _ledger.Confirm(product.TransactionId);
}

void SandboxStore::RestoreTransactions(std::function<void(bool)> answered) {
    Server.Call([this, answered = std::move(answered)](bool reached) {
        // Delivery calls the listener without a check, so restoring before initialisation has to
        // stop here.
        if (!reached || !_listener) return answered(false);
        for (const auto& purchase : std::vector(_ledger.Purchases())) {
            if (!purchase.IsConsumable) deliver(purchase);
        }
        answered(true);
    });
}

void SandboxStore::SetDeferredListener(std::function<void(const StoreProduct&)> deferred) {
    _deferred = std::move(deferred);
}

void SandboxStore::stock(const StoreConfiguration& configuration) {
    for (const auto& [id, type] : configuration.Products)
        _products[id] = describeProduct(id, type, _catalogue(id));
}

std::optional<PurchaseFailure> SandboxStore::obstacleTo(const std::string& id) const {
    // A product must have been known at initialisation and must still be listed now.
    if (!FindProduct(id) || !_catalogue(id)) return PurchaseFailure::ProductUnavailable;
    // A consumable is held only until it is confirmed and can then be bought again. Anything else
    // stays in the ledger and can be bought once.
    if (_ledger.Holds(id)) return PurchaseFailure::DuplicateTransaction;
    return std::nullopt;
}

void SandboxStore::askPlayer(const std::string& id) {
    const auto decided = [this, id](bool confirmed) {
        if (!confirmed) return endInFailure(id, PurchaseFailure::UserCancelled);
        if (ApprovalDelay > 0) return awaitApproval(id);
        pay(id);
    };
    if (Choice != PlayerChoice::Ask) return decided(Choice == PlayerChoice::Accept);

    // The language may have changed since the store was initialised.
    StoreProduct& product = _products.at(id);
    product = describeProduct(id, product.Type, _catalogue(id));
    _around.Dialogs.ShowPurchase(product.LocalizedTitle, product.LocalizedPriceText, decided);
}

void SandboxStore::awaitApproval(const std::string& id) {
    if (_deferred) _deferred(_products.at(id));
    _around.Later.After(ApprovalDelay, [this, id] { pay(id); });
}

void SandboxStore::pay(const std::string& id) {
    // The dialog or the approval may have taken a while, so the connection is checked anew before
    // anything enters the ledger.
    if (!Server.IsUp()) return endInFailure(id, PurchaseFailure::PurchasingUnavailable);
    if (DeclinesPayments) return endInFailure(id, PurchaseFailure::PaymentDeclined);
    _ledger.Add(id, _products.at(id).Type == ProductType::Consumable,
                [this, id](std::optional<StoreLedger::Purchase> purchase) {
                    if (!purchase) return endInFailure(id, PurchaseFailure::PurchasingUnavailable);
                    _around.Later.After(Server.Delay, [this, paid = *purchase] {
                        // The flag is cleared before delivery, so the listener may start the next
                        // purchase from its callback.
                        _isPurchasing = false;
                        deliver(paid);
                    });
                });
}

// A purchase of something that the game no longer sells waits in the ledger.
void SandboxStore::deliver(const StoreLedger::Purchase& purchase) {
    const auto found = _products.find(purchase.ProductId);
    if (found == _products.end()) return;
    StoreProduct& product = found->second;
    // The transaction id on the product is what ConfirmPurchase later hands to the ledger, so it
    // must be in place before the listener sees the product.
    product.TransactionId = purchase.TransactionId;
    product.Receipt = ForcedReceipt.value_or(receiptFor(purchase));
    _listener->OnPurchaseCompleted(product);
}

void SandboxStore::endInFailure(const std::string& id, PurchaseFailure reason) {
    _isPurchasing = false;
    reportFailure(id, reason);
}

void SandboxStore::reportFailure(const std::string& id, PurchaseFailure reason) {
    const StoreProduct* product = FindProduct(id);
    // An id that was never stocked still needs a product to report, so a bare one is made up and
    // called consumable.
    _listener->OnPurchaseFailed(product ? *product : describeProduct(id, ProductType::Consumable, {}),
                                reason);
}
