/*
 * Turns a completed store purchase into what was bought. The store id is looked up among the hot
 * offers and the crystal packs; an offer is handed on as an event chosen by its item, while a
 * pack's crystals are granted directly. A thank-you and a save follow either way.
 */
#include <algorithm>

#include "core/controller/game_controller.h"
#include "core/events/daily_rewards_events.h"
#include "core/events/game_events.h"
#include "core/events/hot_offer_events.h"
#include "core/events/iap_events.h"
#include "core/model/game_model.h"
#include "core/model/grants.h"
#include "shell/main_view/game_view.h"

namespace {

// After a restart nobody knows where a purchase was started; an offer's product then counts as a hot offer.
Event<HotOfferData> grantEventOf(IAPItem item) {
    if (item == IAPItem::SubscriptionOffer) return HotOfferEvents::ACTIVATE_SUBSCRIPTION;
    if (item == IAPItem::DailyRewardsOffer) return DailyRewardsEvents::ACTIVATE_OFFER;
    return HotOfferEvents::ACTIVATE_HOT_OFFER;
}

}  // namespace

void GameController::listenForPurchases() {
    Listen(IAPEvents::PROCEED_IAP, &GameController::onProceedIAP);
}

void GameController::onProceedIAP(const std::string& storeId, IAPItem item) {
    GameModel& model = Model();
    View().RemoveAllPopups();
    model.IsPayingUser = true;

    // If an id were in both lists, the offer would win, since it is tested first.
    const auto offer = std::ranges::find(model.HotOffers, storeId, &HotOfferData::StoreId);
    const auto pack = std::ranges::find(model.ShopInAppBonuses, storeId, &ShopInAppBonusesData::StoreId);
    if (offer != model.HotOffers.end()) {
        Broadcast(grantEventOf(item), *offer);
        // Only a crystal pack is remembered as the last purchase; an offer empties the field.
        model.LaSTIAPMade.reset();
    } else if (pack != model.ShopInAppBonuses.end()) {
        Grants::GivePurchasedCrystals(pack->HardCurrency);
        model.LaSTIAPMade = *pack;
    } else {
        // An id in neither list gets no grant, message or save.
        return;
    }
    showThankYouMessage();
    Broadcast(GameEvents::SAVE_GAME);
}

void GameController::showThankYouMessage() {
    Model().IsRestoreStarted ? View().ShowRestorePopup() : View().ShowThankYouPopup();
}
