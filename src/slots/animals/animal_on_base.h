#pragma once

#include "shell/kit/elements.h"

// An animal standing on the base of its level, as offers and rewards show it.
struct AnimalOnBase {
    void SetAnimal(int animalId, bool silhouette = false) const;

    // Takes an `AnimalBaseId`, such as `AnimalLevel::At(3, ladder)` gives; any other text hides the base.
    void SetBase(std::string_view baseId) const;

    GameObject* Root = nullptr;
    Image* Base = nullptr;
    Image* Animal = nullptr;  // turns about its feet
};

// The two together are as high as the spot, or 330 units if it has no size, and a little narrower.
AnimalOnBase AddAnimalOnBase(GameObject& parent, const Spot& spot);

// Gives a picture that turns about its feet an animator that never stops.
void MakeBreathe(GameObject& animal);
