#pragma once

#include "shell/cards/card_view.h"
#include "slots/animals/animal_level.h"

class AnimalCardFace;

// The card of a package that counts towards an animal's next level.
class AnimalCardView : public CardView {
public:
    // Also makes the animal the one that the level-up popups show.
    void Init(int animalId);

    void onCardPressed() override;
    void GetReward() override;

    AnimalCardFace* Face = nullptr;

private:
    void showCurrentLevel();
    Routine levelUp();

    int _animalId = 0;
    AnimalLevel _animalLevel;  // as last shown
};
