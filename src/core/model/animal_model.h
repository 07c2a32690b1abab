#pragma once

#include <string>

// A slot's own record of its animal. The player's cards and levels are kept in the animal's table row.
struct AnimalModel {
    int Id = -1;
    std::string Name;
    int NumCards = 0;
    float ProfitBonusMultiplier = 1;  // a factor of income predictions
    std::string AnimalBaseId = "wood";
    int Weight = 10;
    float GachaBonusMultiplier = 1;
    bool IsNewLevelGained = false;
};
