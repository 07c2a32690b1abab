#pragma once

#include <optional>

#include "core/balance/hot_offer_data.h"
#include "core/game.h"
#include "shop/offers/offer_gifts.h"

// Decides which hot offer is on sale and when, grants the offers that are bought, and keeps the lasting
// bonuses of those that the player owns applied to the model.
class HotOfferController : public ControllerBase<Game> {
protected:
    void OnStart() override;

private:
    // What was granted, until the thank-you popup is out of the way and it can be shown.
    struct ProcessedOffer {
        OfferGifts Gifts;
        bool BringsAnimal = false;
    };

    void onSelectHotOffer();
    void onSetHotOffer(HotOffers kind);
    Routine SetNewHotOffer(HotOffers kind);

    void onActivateHotOffer(const HotOfferData& bought);
    void onActivateSubscriptionOffer(const HotOfferData& bought);
    void onActivateDailyOffer(const HotOfferData& bought);
    void onActivateDurableBonuses();
    void onHideThankYouPopup();

    std::optional<ProcessedOffer> _processed;
};
