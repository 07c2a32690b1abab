#pragma once

#include <cstdint>
#include <string>

#include "platform/formats/record.h"

// What a slot is at the start of a run. The rows are taken by position, in slot order.
struct StartSlotData {
    std::uint32_t SlotId = 0;
    float StartProductionTime = 0;     // seconds per cycle
    double StartIncomeMultiplier = 0;  // coins per unit and cycle
    double ActivationCost = 0;
    bool Automation = false;
    float TimeBonusMultiplier = 0;
    float ProfitBonusMultiplier = 0;
    float UnitCostBonusMultiplier = 0;

    RECORD_FIELDS("StartSlotData", SlotId, StartProductionTime, StartIncomeMultiplier, ActivationCost,
                  Automation, TimeBonusMultiplier, ProfitBonusMultiplier, UnitCostBonusMultiplier)
};

// The price of a slot's second unit, and the factor by which each further unit costs more.
struct NextUnitCostProgression {
    std::uint32_t SlotId = 0;
    double InitialCost = 0;
    double Multiplier = 0;

    RECORD_FIELDS("NextUnitCostProgression", SlotId, InitialCost, Multiplier)
};

// A milestone: what a slot gains when its unit count reaches `UnitsNumber`.
struct UnitNuberBonusData {
    std::int32_t SlotId = 0;
    std::int32_t UnitsNumber = 0;
    float TimeBonusMultiplier = 0;
    float ProfitBonusMultiplier = 0;
    std::string Description;  // text key

    RECORD_FIELDS("UnitNuberBonusData", SlotId, UnitsNumber, TimeBonusMultiplier, ProfitBonusMultiplier,
                  Description)
};
