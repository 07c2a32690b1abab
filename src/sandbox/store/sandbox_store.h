#pragma once

#include <map>
#include <optional>

#include "platform/services/store_service.h"
#include "sandbox/store/store_ledger.h"
#include "sandbox/store/store_listing.h"
#include "sandbox/support/connection.h"
#include "sandbox/support/player_choice.h"

// Stands in for the in-app store. It asks the player to confirm a test purchase, charges nothing, and keeps
// a ledger in the data folder. A subscription never runs out.
class SandboxStore : public StoreService {
public:
    SandboxStore(const Surroundings& around, StoreCatalogue catalogue);

    void Initialize(const StoreConfiguration& configuration, StoreListener& listener) override;
    const StoreProduct* FindProduct(std::string_view id) const override;
    void InitiatePurchase(std::string_view id) override;
    void ConfirmPurchase(const StoreProduct& product) override;
    void RestoreTransactions(std::function<void(bool)> answered) override;
    void SetDeferredListener(std::function<void(const StoreProduct&)> deferred) override;

    const StoreLedger& Ledger() const { return _ledger; }

    // While it fails the store is unavailable. A purchase is paid for the moment the player confirms it,
    // and is delivered one `Delay` later.
    Connection Server;
    PlayerChoice Choice = PlayerChoice::Ask;
    bool DeclinesPayments = false;

    // When positive, a purchase is reported as deferred and paid for after so many seconds.
    float ApprovalDelay = 0;

    // Replaces the receipt of every delivery.
    std::optional<std::string> ForcedReceipt;

private:
    void stock(const StoreConfiguration& configuration);
    std::optional<PurchaseFailure> obstacleTo(const std::string& id) const;
    void askPlayer(const std::string& id);
    void awaitApproval(const std::string& id);
    void pay(const std::string& id);
    void deliver(const StoreLedger::Purchase& purchase);
    void endInFailure(const std::string& id, PurchaseFailure reason);
    void reportFailure(const std::string& id, PurchaseFailure reason);

    Surroundings _around;
    StoreCatalogue _catalogue;
    StoreLedger _ledger;
    std::map<std::string, StoreProduct, std::less<>> _products;
    StoreListener* _listener = nullptr;
    std::function<void(const StoreProduct&)> _deferred;
    bool _isPurchasing = false;
};
