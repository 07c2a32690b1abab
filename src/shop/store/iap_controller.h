#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/iap_item.h"
#include "core/game.h"
#include "platform/services/store_service.h"
#include "shop/store/grant_journal.h"

// The game's front to the in-app store. It keeps trying to reach the store until that succeeds, starts
// purchases, has completed ones granted, and confirms them to the store only once the grant is on the disk:
// until then the store delivers them again at every start, and the journal tells whether they are still owed.
class IAPController : public Singleton<IAPController, ControllerBase<Game>>, private StoreListener {
public:
    using IAPItem = ::IAPItem;

    static constexpr float REINIT_DELAY = 3;

    static bool IsInitialized() { return Exists() && Instance()._isInitialized; }

    // The store's price or, while that is unknown, a word that stands in for it.
    static std::string GetLocalizedPrice(std::string_view storeId);

    void OnNotification(const Notification& notification) override;

protected:
    void OnStart() override;

private:
    void onModelDataLoaded();
    void initialize();
    Routine initializeLater();
    void buy(const std::string& storeId, IAPItem item);
    void restorePurchases();
    bool isGrantedAlready(const StoreProduct& product) const;
    Routine grantAfterStartup(StoreProduct product);
    void grant(const StoreProduct& product);
    IAPItem kindOf(const StoreProduct& product) const;
    void confirmSavedPurchases();

    void OnInitialized() override;
    void OnInitializeFailed(StoreInitializationFailure reason) override;
    void OnPurchaseCompleted(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) override;

    bool _isInitialized = false;

    // While the store restores purchases: how many it has delivered so far.
    bool _isRestoring = false;
    int _restoredCount = 0;

    // By product, since a purchase that awaits approval may complete after others were started.
    std::map<std::string, IAPItem> _requestedKinds;

    // With the number of the last save made before the grant: a later one holds it.
    struct UnsavedPurchase {
        StoreProduct Product;
        std::uint64_t SavesBefore = 0;
    };
    std::vector<UnsavedPurchase> _unsavedPurchases;
    std::optional<GrantJournal> _journal;
};
