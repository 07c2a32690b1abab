#pragma once

#include <string>

#include "core/balance/hot_offer_data.h"
#include "core/events/iap_item.h"
#include "shell/popups/pop_up_view.h"
#include "slots/animals/animal_on_base.h"

// The base of the popups that sell an offer's gifts: it shows a row of the offers' table with its price, and
// submitting it starts the purchase. `BuildOfferPopup` makes its look.
class OfferPopupView : public PopUpView {
public:
    // `kind` tells the store how the purchase is to be granted.
    explicit OfferPopupView(IAPItem kind) : _kind(kind) {}

    const HotOfferData& Offer() const;

    // The offer's `Description`, or whatever the message is, with its placeholders filled.
    std::string FillMessage(std::string text) const;

    ValueText* SoftCurrency = nullptr;
    ValueText* HardCurrency = nullptr;
    ValueText* ResetCurrency = nullptr;
    ValueText* Packages = nullptr;
    GameObject* ImgNoAds = nullptr;

    // Only where the offer brings an animal.
    AnimalOnBase Animal;
    ValueText* AnimalBonus = nullptr;

protected:
    // Fills the popup and opens it under the currency counters; for `ShowMessage` to call.
    void showOffer(int offerId, int animalId = -1);

    void OnUpdate(float deltaTime) override;
    void onSubmitPressed() override;

private:
    void showAnimal() const;

    IAPItem _kind;
    int _offerId = 0;
    int _animalId = -1;
    std::string _resetAmount;
};
