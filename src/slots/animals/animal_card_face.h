#pragma once

#include "shell/kit/elements.h"

class AnimatedProgressBar;
struct AnimalLevel;
struct AnimalsSettingsData;

// The front of an animal's card, wherever one is shown: picture, name, level, income bonus and the cards
// towards the next level, in the colours of the level.
class AnimalCardFace : public Component {
public:
    // Its parts hang from the top edge, so a higher card has room at the bottom for a button.
    static constexpr Vec2 SIZE{360, 530};
    static constexpr Vec2 SIZE_WITHOUT_PROGRESS{360, 470};

    // The animal is a nameless silhouette at level 0, and whenever `isUnmet`.
    void Show(const AnimalsSettingsData& animal, const AnimalLevel& level, bool isUnmet = false);

    // "3/5" over the bar, or that the top level is reached.
    void ShowProgress(const AnimalLevel& level);
    void SetProgressText(int cards, int cardsNeeded);

    Image* CardBG = nullptr;
    Image* IconBG = nullptr;
    Image* AnimalIcon = nullptr;
    TextLocalization* NameText = nullptr;
    TextLocalization* LevelText = nullptr;
    GameObject* LevelGO = nullptr;
    GameObject* RarityGO = nullptr;
    GameObject* BonusPercentGO = nullptr;
    ValueText* BonusPercent = nullptr;

    // Absent from a card without progress.
    AnimatedProgressBar* ProgressBar = nullptr;
    Text* ProgressText = nullptr;
    GameObject* MaxProgressTextGO = nullptr;

    int ShownLevel() const { return _level; }

private:
    int _level = 0;
};

// The spot is `AnimalCardFace::SIZE.X` wide; zoom the face's object for another width. The second form has
// no bar of cards.
AnimalCardFace& AddAnimalCardFace(GameObject& parent, const Spot& spot);
AnimalCardFace& AddShortAnimalCardFace(GameObject& parent, const Spot& spot);
