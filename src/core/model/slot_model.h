#pragma once

#include <optional>
#include <vector>

#include "core/balance/slot_rows.h"
#include "core/model/animal_model.h"
#include "core/numbers/big_double.h"
#include "platform/time/date_time.h"

class GameModel;

// The price of some more units, and how many of them the player's coins would pay for.
struct UnitsPrice {
    Big::BigDouble Total;
    int AffordableUnits = 0;
    Big::BigDouble AffordableCost;
};

// One of the nine places of the home: its animal, units, multipliers, waiting income and charge, with the
// formulas for its cycle time, unit prices and income. The bonuses that all slots share come from the
// model that owns it.
class SlotModel {
public:
    static constexpr float InitialChargeMultiplier = 2;
    static constexpr float ChargeStep = 0.2f;              // for each touch
    static constexpr float ChargedCooldownSpeed = -0.05f;  // for each second
    static constexpr float UnchargedCooldownSpeed = -0.15f;

    SlotModel(const GameModel& model, int id) : Id(id), _model(&model) {}

    // How much faster than usual the slot produces just now.
    float CurrentChargeMultiplier() const;
    float CooldownSpeed() const { return IsCharged ? ChargedCooldownSpeed : UnchargedCooldownSpeed; }

    // Seconds for one cycle; always above zero.
    double ResultingProductionTime() const;

    UnitsPrice UnitsCost(int additionalUnitsNum) const;

    // Null once the last milestone has been reached.
    const UnitNuberBonusData* NextMilestone() const;

    // What whole cycles pay. `useLTB` applies the long-term bonus even if it is over by now.
    Big::BigDouble Payout(double cycles, float levelMultiplier, bool useLTB, bool idleState) const;

    // The income to expect over a period. Unlike the payout, it counts parts of cycles.
    Big::BigDouble PredictCoinsProduction(TimeSpan period, bool useLTB, bool idleState) const;

    // The waiting income, less what a short-term bonus has added to it and has not seen collected.
    Big::BigDouble SoftValueWithoutSTB() const;

    int Id = 0;
    bool Locked = false;       // empty, and the coins do not reach the activation cost
    bool Active = false;       // holds an animal
    bool IsReset = false;      // the animal has left in the prestige under way
    bool IsAutomated = false;  // goes on producing while income waits to be collected
    Big::BigDouble ActivationCost;
    int AnimalId = -1;
    AnimalModel Animal;

    int NumUnits = 1;
    int NumUnitsBonus = 0;
    std::optional<NextUnitCostProgression> UnitCostProgression;
    float UnitCostBonusMultiplier = 1;

    // The milestones, and the products of the multipliers of those reached.
    std::vector<UnitNuberBonusData> UnitNumberBonuses;
    float UnitNumberTimeBonusMultiplier = 1;
    float UnitNumberProfitBonusMultiplier = 1;

    double ProductionTime = 0.6f;  // seconds for a cycle, before any multiplier
    float TimeBonusMultiplier = 1;
    double CurrentTime = 0;  // seconds into the cycle

    double ProfitMultiplier = 0;  // coins for each unit and cycle, before any multiplier
    double ProfitBonusMultiplier = 1;
    Big::BigDouble ProfitShopBonusMultiplierBD = 1;

    Big::BigDouble SoftValue;            // waiting to be collected
    Big::BigDouble InitialSTBSoftValue;  // as the short-term bonus multiplied it; zero outside one
    bool STBIncomeCollected = false;

    float CurrentChargeLevel = 0;  // 0 to 1
    bool IsCharged = false;        // reached 1 and has not run out since

private:
    Big::BigDouble income(double cycles, float levelMultiplier, bool useLTB, bool idleState) const;

    const GameModel* _model;
};
