#pragma once

#include "shell/popups/pop_up_view.h"

// Offers the animals that belong to the slot being activated. Those not yet discovered cannot be chosen.
class SelectAnimalPopupView : public PopUpView {
public:
    void ShowMessage() override;

    GameObject* ContentGridGO = nullptr;
    GameObject* HintGO = nullptr;

    // Builds one entry of the list, which carries a button and, somewhere below it, the card.
    void (*BuildAnimalItem)(GameObject& root) = nullptr;

protected:
    void OnEnable() override;
    void onClosePressed() override { onSubmitPressed(); }

private:
    void addItem(int animalId);
    void choose(int animalId);
};
