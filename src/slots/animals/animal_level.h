#pragma once

#include <string>

#include "core/balance/animals_settings_data.h"

// The figures that a card shows of an animal's level.
struct AnimalLevel {
    // Where the animal stands now.
    static AnimalLevel Of(const AnimalsSettingsData& animal, LevelLadder ladder);

    // A rung as it is when just reached. A level beyond either end of the ladder gives that end.
    static AnimalLevel At(int level, LevelLadder ladder);

    // The share of the way to the next level with so many cards more; 0 at the top level.
    float Progress(int extraCards = 0) const;

    int MissingCards() const { return NumCardsTillNextLevel - NumCards; }

    int Level = 0;
    bool IsMaxLevel = false;
    int NumPercentsBonus = 0;
    std::string IconColor;
    std::string BGColor;
    std::string AnimalBaseId;

    // The cards gathered within this level, and those that it takes; both 0 at the top level.
    int NumCards = 0;
    int NumCardsTillNextLevel = 0;
};
