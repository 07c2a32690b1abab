/*
 * Shows the offer on sale and closes once the model's current offer is no longer the one shown.
 * `ShowMessage` fills in the texts and hands the offer's id to the base class; from then on each
 * frame and each press of the submit button compare that offer with the model.
 */
#include "shop/offers/hot_offer_popup_view.h"

#include "core/model/game_model.h"
#include "shop/offers/offer_pet.h"

void HotOfferPopupView::ShowMessage() {
    GameModel& model = Model();
    // A new popup opens a frame after it was asked for, and the offer may have ended in between.
    if (model.CurrentHotOffer == -1) return;

    const HotOfferData& offer = model.HotOffers.at(model.CurrentHotOffer);
    Title->SetKey(offer.Title);
    Message->SetKey(offer.Description);
    TimeLeft->SetTime(model.HotOfferTimeLeft);
    if (!Animal.Root) return showOffer(offer.Id);

    // Kept in the model, where the grant reads the same two values, so the player gets the animal
    // and level that the popup showed.
    model.HotOfferAnimalId = OfferPet::Choose(model);
    model.CurrentHotOfferAnimalLevel = OfferPet::LEVEL;
    showOffer(offer.Id, model.HotOfferAnimalId);
}

void HotOfferPopupView::OnUpdate(float deltaTime) {
    if (hasRunOut()) return hide();
    OfferPopupView::OnUpdate(deltaTime);
    TimeLeft->SetTime(Model().HotOfferTimeLeft);
}

void HotOfferPopupView::onSubmitPressed() {
    // The offer can end between the last update and the press, and must not be sold then.
    hasRunOut() ? hide() : OfferPopupView::onSubmitPressed();
}

// True when no offer is left, and also when another has taken its place.
bool HotOfferPopupView::hasRunOut() const {
    return Model().CurrentHotOffer != Offer().Id;
}
