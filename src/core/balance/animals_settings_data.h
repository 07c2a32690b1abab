#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/balance/gacha_rows.h"
#include "platform/formats/record.h"

using LevelLadder = std::span<const GachaBonusesSettingsData>;

// One kind of animal, together with the player's progress with it. The level is never stored: it follows
// from the cards and the ladder.
struct AnimalsSettingsData {
    static constexpr std::int32_t RARE_WEIGHT = 7;

    std::int32_t Id = 0;      // also the row's index
    std::string Name;         // internal; the player sees the text of NameKey()
    std::string Description;  // text key
    std::int32_t SlotId = 0;
    std::int32_t Weight = 0;  // in the package draw
    std::string IconName;
    std::string LotteryIconName;
    std::string IngamePrefabName;
    std::int32_t NumCards = 0;  // collected by the player
    std::int32_t StartCardsNumber = 0;
    float ProfitBonusMultiplier = 1;
    std::string AnimalBaseId = "wood";
    float GachaBonusMultiplier = 1;
    bool IsNewLevelGained = false;  // a card has completed a level below the top one
    bool IsActivated = false;       // has been placed in a slot

    // The text key of the name that the player sees.
    static std::string NameKey(int animalId);

    // The last rung that so many cards reach: 0 when they reach none, -1 when the ladder is empty.
    static int GetLevel(LevelLadder ladder, int cards);

    int GetLevel(LevelLadder ladder) const { return GetLevel(ladder, TotalCardsNumber()); }
    int TotalCardsNumber() const { return NumCards + StartCardsNumber; }
    bool IsRare() const { return Weight == RARE_WEIGHT; }
    bool IsDefault() const { return StartCardsNumber > 0; }
    bool IsAtMaxLevel(LevelLadder ladder) const;
    bool IsDiscovered(LevelLadder ladder) const;

    RECORD_FIELDS("AnimalsSettingsData", Id, Name, Description, SlotId, Weight, IconName, LotteryIconName,
                  IngamePrefabName, NumCards, StartCardsNumber, ProfitBonusMultiplier, AnimalBaseId,
                  GachaBonusMultiplier, IsNewLevelGained, IsActivated)
};
