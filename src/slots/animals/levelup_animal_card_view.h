#pragma once

#include "core/game.h"

class AnimalCardFace;

// An animal's card without its progress, as the level-up popup and the choice for a slot show it.
class LevelupAnimalCardView : public ViewBase<Game> {
public:
    explicit LevelupAnimalCardView(AnimalCardFace& face) : _face(face) {}

    // Shows the level that the animal has now, or else the one below.
    void Init(int animalId, bool nextLevel);

    // Whether the level shown is above 0.
    bool IsActive() const;

private:
    AnimalCardFace& _face;
};
