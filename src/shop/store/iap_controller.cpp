/*
 * Carries a purchase from the player's tap to the store, on to the grant, and back to the store as
 * a confirmation. Loading the model starts the store; `buy` notes what was asked for, and the
 * store answers through the listener methods. `grant` hands the goods out by a broadcast, queues
 * the purchase and asks for a save; GAME_SAVED later takes from that queue what the disk already
 * holds. A restore uses the same completion path, told apart by `_isRestoring` and the model's
 * `IsRestoreStarted`.
 */
#include "shop/store/iap_controller.h"

#include <utility>

#include "core/events/game_events.h"
#include "core/events/iap_events.h"
#include "core/events/notices.h"
#include "core/model/game_model.h"
#include "core/save/game_state_manager.h"
#include "core/utility.h"
#include "engine/engine.h"
#include "platform/system/log.h"
#include "services/outside_services.h"
#include "shell/localization/localization_manager.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_container_view.h"
#include "shop/store/store_price.h"

namespace {

StoreService& theStore() {
    return OutsideServices::Get().Store;
}

// A type that is neither durable nor a subscription counts as consumable.
ProductType productTypeOf(const HotOfferData& offer) {
    if (offer.ProductType == ProductTypes::DURABLE) return ProductType::NonConsumable;
    return offer.ProductType == ProductTypes::SUBSCRIPTION ? ProductType::Subscription
                                                           : ProductType::Consumable;
}

}  // namespace

std::string IAPController::GetLocalizedPrice(std::string_view storeId) {
    // Before the store is ready it is not asked at all, and the result is the same word as for an
    // unknown or unavailable product.
    const StoreProduct* product = IsInitialized() ? theStore().FindProduct(storeId) : nullptr;
    return product && product->IsAvailable ? product->LocalizedPriceText : Localize(UNKNOWN_PRODUCT_PRICE);
}

void IAPController::OnStart() {
    Listen(GameEvents::MODEL_DATA_LOADED, &IAPController::onModelDataLoaded);
    Listen(GameEvents::GAME_SAVED, &IAPController::confirmSavedPurchases);
    Listen(IAPEvents::BUY_IAP, &IAPController::buy);
}

void IAPController::OnNotification(const Notification& notification) {
    if (notification.Is(Notices::RESTORE_PURCHASES)) restorePurchases();
}

void IAPController::onModelDataLoaded() {
    // Made once, and before the store starts: the completion path reads the journal without
    // checking that it exists.
    if (!_journal) _journal.emplace(Engine::Get().Host().Data);
    initialize();
}

void IAPController::initialize() {
    // A waiting retry and another model load can both end up here; once the store is ready,
    // neither registers the products again.
    if (_isInitialized) return;
    StoreConfiguration configuration;
    for (const auto& offer : Model().HotOffers) configuration.AddProduct(offer.StoreId, productTypeOf(offer));
    for (const auto& pack : Model().ShopInAppBonuses)
        configuration.AddProduct(pack.StoreId, ProductType::Consumable);
    theStore().Initialize(configuration, *this);
}

void IAPController::OnInitialized() {
    _isInitialized = true;
    theStore().SetDeferredListener(
        [](const StoreProduct& product) { Log::Info("Purchase deferred: {}", product.Id); });
    Broadcast(IAPEvents::IAP_INIT);
}

void IAPController::OnInitializeFailed(StoreInitializationFailure /*reason*/) {
    // Each failure starts one more wait of `REINIT_DELAY`, so the attempts go on for as long as
    // they fail.
    StartRoutine(initializeLater());
}

Routine IAPController::initializeLater() {
    co_await Seconds(REINIT_DELAY);
    initialize();
}

void IAPController::buy(const std::string& storeId, IAPItem item) {
    // A restore leaves this flag set when it ends, and `grant` would then report the new purchase
    // as a restored one.
    Model().IsRestoreStarted = false;
    if (!Utility::IsNetworkReachable()) return View().ShowNoConnectionMessage();
    if (!_isInitialized) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        return View().ShowSWWMessage();
    }
    const StoreProduct* product = theStore().FindProduct(storeId);
    if (!product || !product->IsAvailable) {
        return Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
    }
    View().ShowHoldOnMessage();
    // Stays set until `grant` or `OnPurchaseFailed` clears it.
    Model().IsHotOfferProcessing = true;
    Model().IsIAPMade = true;
    // Noted before the store is asked, so that the completion finds it.
    _requestedKinds[storeId] = item;
    theStore().InitiatePurchase(storeId);
}

void IAPController::OnPurchaseCompleted(const StoreProduct& product) {
    // Counted before the check for an earlier grant, so a restore that brings only goods already
    // granted is not reported as empty.
    if (_isRestoring) ++_restoredCount;
    View().HideHoldOnMessage();
    if (isGrantedAlready(product)) return theStore().ConfirmPurchase(product);
    if (Model().IsInitialized) return grant(product);
    // The routine takes the product by value, since it outlives this call and the reference.
    StartRoutine(grantAfterStartup(product));
}

// The last run saved its grant, and ended before it could confirm it.
bool IAPController::isGrantedAlready(const StoreProduct& product) const {
    // The same product can be bought again, so one asked for in this run is still owed even if the
    // journal knows an earlier purchase of it.
    return !_requestedKinds.contains(product.Id) && _journal->IsInSave(product);
}

// A purchase left over from the last run waits for the time away to be paid and for the greetings to close.
Routine IAPController::grantAfterStartup(StoreProduct product) {
    while (!Model().IsInitialized || View().PopUpContainerView->IsAnyDisplayed()) co_await NextFrame();
    grant(product);
}

void IAPController::grant(const StoreProduct& product) {
    const bool isNewPurchase = !Model().IsRestoreStarted;
    // What the player owns for good can be delivered any number of times.
    if (product.Type == ProductType::Consumable) _journal->NoteBeforeGrant(product);
    Broadcast(IAPEvents::PROCEED_IAP, product.Id, kindOf(product));

    // Only a save made from here on is sure to hold the whole grant. If this one fails, a later one counts.
    _unsavedPurchases.push_back({product, GameStateManager::SavesMade()});
    // Asked for only after the count above was read. With 7 saves made before, the next one is
    // number 8 and counts as later than the grant.
    Broadcast(GameEvents::SAVE_GAME);

    Broadcast(IAPEvents::IAP_SUCCESS, product, true, isNewPurchase);
    Model().IsHotOfferProcessing = false;
}

IAPItem IAPController::kindOf(const StoreProduct& product) const {
    // The store's own type decides first; the noted request matters for consumables alone.
    if (product.Type == ProductType::NonConsumable) return IAPItem::HotOffer;
    if (product.Type == ProductType::Subscription) return IAPItem::SubscriptionOffer;
    const auto requested = _requestedKinds.find(product.Id);
    // Nothing is noted for a purchase left over from an earlier run, so a consumable is then
    // granted as a shop item.
    return requested == _requestedKinds.end() ? IAPItem::ShopItem : requested->second;
}

// A save made before the grant may reach the disk after it.
void IAPController::confirmSavedPurchases() {
    if (_journal) _journal->WriteIfUnwritten();
    const std::uint64_t onDisk = GameStateManager::LatestSaveOnDisk();
    std::vector<StoreProduct> saved;
    std::erase_if(_unsavedPurchases, [&saved, onDisk](UnsavedPurchase& purchase) {
        // With `SavesBefore` at 7, save 7 on the disk keeps the purchase waiting, and save 8 lets
        // it go.
        if (purchase.SavesBefore >= onDisk) return false;
        saved.push_back(std::move(purchase.Product));
        return true;
    });
    // Confirmed after the list is settled, so that nothing the store calls in answer can meet it
    // half erased.
    for (const StoreProduct& product : saved) theStore().ConfirmPurchase(product);
}

void IAPController::OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) {
    Log::Error("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.StoreSpecificId,
               NameOf(reason));
    View().HideHoldOnMessage();
    Model().IsHotOfferProcessing = false;
    // Cancelling was the player's own choice and needs no message.
    if (reason != PurchaseFailure::UserCancelled) View().ShowSWWIAPMessage();
}

// Every outcome is told to the player, as a purchase's is.
void IAPController::restorePurchases() {
    if (!Utility::IsNetworkReachable()) return View().ShowNoConnectionMessage();
    if (!_isInitialized) {
        Log::Info("RestorePurchases FAIL. Not initialized.");
        return View().ShowSWWIAPMessage();
    }
    View().ShowHoldOnMessage();
    Log::Info("RestorePurchases started ...");
    Model().IsRestoreStarted = true;
    // Reset before the store is asked, because what it restores arrives through
    // `OnPurchaseCompleted` and is counted there.
    _restoredCount = 0;
    _isRestoring = true;
    theStore().RestoreTransactions([this](bool succeeded) {
        Log::Info(
            "RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
            succeeded);
        _isRestoring = false;
        View().HideHoldOnMessage();
        if (!succeeded) return View().ShowSWWIAPMessage();
        if (_restoredCount == 0) View().ShowNothingToRestorePopup();
    });
}
