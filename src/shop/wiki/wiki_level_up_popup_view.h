#pragma once

#include "shell/popups/pop_up_view.h"
#include "slots/animals/animal_on_base.h"

// Shows what the next level of the animal `CurrentAnimalIdToLevelUp` brings, and buys it for
// `CurrentHardCurrencyCost` crystals.
class WikiLevelUpPopupView : public PopUpView {
public:
    void ShowMessage() override;

    int OfferedLevel() const { return _animalLevel; }

    AnimalOnBase Animal;
    ValueText* AnimalBonus = nullptr;
    ValueText* Price = nullptr;

protected:
    void onSubmitPressed() override;

private:
    int _animalId = 0;
    int _animalLevel = 0;
    double _levelupPrice = 0;
};
