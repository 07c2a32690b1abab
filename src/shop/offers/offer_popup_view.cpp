/*
 * Shows one row of the model's HotOffers and asks for its purchase. showOffer stores the ids,
 * fills the widgets and then opens the popup; the message and the purchase go back to Offer(),
 * which looks the row up anew by the stored id. The widget pointers have to be set before
 * showOffer runs.
 */
#include "shop/offers/offer_popup_view.h"

#include <utility>

#include "core/events/iap_events.h"
#include "core/model/game_model.h"
#include "core/numbers/big_string.h"
#include "core/numbers/decimal.h"
#include "shell/localization/localization_manager.h"
#include "shell/main_view/game_view.h"
#include "shop/offers/offer_gifts.h"
#include "shop/offers/offer_pet.h"
#include "slots/animals/animal_level.h"

const HotOfferData& OfferPopupView::Offer() const {
    return Model().HotOffers.at(_offerId);
}

std::string OfferPopupView::FillMessage(std::string text) const {
    const auto fill = [&text](std::string_view mark, std::string_view value) {
        text = Filled(std::move(text), mark, value);
    };
    fill("<TimeBonus>", Decimal::General(Offer().TimeBonus));
    fill("<PackagesBonus>", std::to_string(Offer().Packages));
    fill("<ResetBonus>", _resetAmount);
    fill("<GemsBonus>", std::to_string(Offer().HardCurrency));
    fill("<IdleMultiplier>", "2");
    // Without an animal, which -1 stands for, the mark stays in the text.
    if (_animalId != -1) fill("<AnimalName>", Localize(AnimalsSettingsData::NameKey(_animalId)));
    return text;
}

void OfferPopupView::showOffer(int offerId, int animalId) {
    // The ids come first, because Offer() and showAnimal() read them below.
    _offerId = offerId;
    _animalId = animalId;
    MessageImage->SetPicture(Offer().PictureName);
    // A layout built without an animal sets neither this root nor AnimalBonus.
    if (Animal.Root) showAnimal();

    const OfferGifts gifts = OfferGifts::Of(Offer(), Model());
    SoftCurrency->SetAmount(gifts.Soft);
    HardCurrency->SetAmount(gifts.Hard);
    ResetCurrency->SetAmount(gifts.Reset);
    Packages->SetInteger(Offer().Packages);
    // Kept for FillMessage, so that the message names the same amount as the tile.
    _resetAmount = Big::BigString::ToString(gifts.Reset);

    show();
    View().ShowDashboard();
}

void OfferPopupView::showAnimal() const {
    const AnimalLevel level = AnimalLevel::At(OfferPet::LEVEL, Model().GachaBonusSettings);
    Animal.SetAnimal(_animalId);
    Animal.SetBase(level.AnimalBaseId);
    AnimalBonus->SetInteger(level.NumPercentsBonus);
}

void OfferPopupView::OnUpdate(float deltaTime) {
    PopUpView::OnUpdate(deltaTime);
    // Asked on each update, so the mark goes away even while the popup is open.
    ImgNoAds->SetActive(!Model().IsPayingUser);
}

void OfferPopupView::onSubmitPressed() {
    PopUpView::onSubmitPressed();
    Broadcast(IAPEvents::BUY_IAP, Offer().StoreId, _kind);
}
