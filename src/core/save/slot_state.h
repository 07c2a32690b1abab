#pragma once

#include <cstdint>
#include <string>

#include "core/numbers/big_double.h"
#include "platform/formats/record.h"

// What a save keeps of one kind of animal, or of the animal in a slot.
struct AnimalState {
    std::string Name;
    std::int32_t NumCards = 0;
    float ProfitBonusMultiplier = 1;
    std::string AnimalBaseId = "wood";
    float GachaBonusMultiplier = 1;
    bool isActivated = false;
    bool IsDiscovered = false;  // lets a cloud copy be described without loading it

    bool operator==(const AnimalState&) const = default;

    RECORD_FIELDS("AnimalState", Name, NumCards, ProfitBonusMultiplier, AnimalBaseId, GachaBonusMultiplier,
                  isActivated, IsDiscovered)
};

// What a save keeps of one slot.
struct SlotState {
    Big::BigDouble SoftValue;
    std::int32_t NumUnits = 0;
    bool IsActive = false;
    bool IsAutomated = false;
    float UnitNumberTimeBonusMultiplier = 1;
    float UnitNumberProfitBonusMultiplier = 1;
    float UnitCostBonusMultiplier = 1;
    float TimeBonusMultiplier = 1;
    double ProfitShopBonusMultiplier = 0;  // older saves' form of the next field; 0 in newer ones
    Big::BigDouble ProfitShopBonusMultiplierBD = 1;
    std::int32_t AnimalId = -1;
    AnimalState Animal;

    bool operator==(const SlotState&) const = default;

    RECORD_FIELDS("SlotState", SoftValue, NumUnits, IsActive, IsAutomated, UnitNumberTimeBonusMultiplier,
                  UnitNumberProfitBonusMultiplier, UnitCostBonusMultiplier, TimeBonusMultiplier,
                  ProfitShopBonusMultiplier, ProfitShopBonusMultiplierBD, AnimalId, Animal)
};
