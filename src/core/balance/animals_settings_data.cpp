#include "core/balance/animals_settings_data.h"

std::string AnimalsSettingsData::NameKey(int animalId) {
    return "01.4_Pet" + std::to_string(animalId + 1) + ".Name";
}

int AnimalsSettingsData::GetLevel(LevelLadder ladder, int cards) {
    int level = static_cast<int>(ladder.size()) - 1;
    while (level > 0 && ladder[static_cast<std::size_t>(level)].CardsNumber > cards) --level;
    return level;
}

bool AnimalsSettingsData::IsAtMaxLevel(LevelLadder ladder) const {
    return ladder.empty() || TotalCardsNumber() >= ladder.back().CardsNumber;
}

// A default animal has its level from the start, so it counts only once the player has met it.
bool AnimalsSettingsData::IsDiscovered(LevelLadder ladder) const {
    return IsDefault() ? IsActivated : GetLevel(ladder) > 0;
}
