#pragma once

#include "shell/cards/card_view.h"

class AnimalCardFace;
class Image;
class ValueText;
namespace Localization {
class TextLocalization;
}

// An animal's page in the encyclopedia. The front shows its level and sells the next one; the back tells
// about it. The card of an animal that the player has not met does nothing.
class WikiAnimalCardView : public CardView {
public:
    void Init(int animalId);

    // Turns the front up, and fills it anew.
    void UpdateCard();

    void onCardPressed() override;

    AnimalCardFace* Face = nullptr;  // on `ContentGO`, the front
    Button* Info = nullptr;
    Button* LevelUp = nullptr;
    ValueText* LevelUpPrice = nullptr;
    Image* Seal = nullptr;  // in the place of a button that is not shown

    Image* DescriptionSide = nullptr;
    Image* DescriptionIcon = nullptr;
    Localization::TextLocalization* DescriptionTitle = nullptr;
    Localization::TextLocalization* Description = nullptr;

protected:
    void addListeners() override;

    // A card that is put away in the middle of a flip comes back front up.
    void OnEnable() override { showFront(); }

private:
    void onInfoPressed();
    void onLevelUpPressed();
    Routine describe();
    Routine flip(GameObject* from, GameObject* to);
    void showFront();

    int _animalId = 0;
    int _levelUpPrice = 0;
    bool _isActionable = false;
    bool _isFlipping = false;
};
