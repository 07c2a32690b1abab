/*
 * Works out a slot's cycle time, unit prices and income from its own fields and the bonuses of the
 * shared model. The methods are const and hand back results, so storing them is left to the
 * caller. `Payout` and `PredictCoinsProduction` both go through `income`, but only the first
 * rounds and looks at the model's long-term flag by itself. The slot keeps a plain pointer to the
 * model, which must outlive it.
 */
#include "core/model/slot_model.h"

#include <algorithm>

#include "core/model/game_model.h"
#include "platform/system/log.h"

namespace {

constexpr int MOST_UNITS_PER_TAP = 100;
constexpr double ROUNDED_PRICES_BELOW = 100;

// Stands in for a cycle time that the multipliers have brought down to nothing.
constexpr double INSTANT_CYCLE = 1e-45;

}  // namespace

// The charge level has no effect until `IsCharged` is set; the factor then jumps from 1 to 2 times
// the model's multiplier. Neither the cycle time nor `income` includes it.
float SlotModel::CurrentChargeMultiplier() const {
    return IsCharged ? InitialChargeMultiplier * _model->AdditionalChargeMultiplier : 1;
}

double SlotModel::ResultingProductionTime() const {
    double seconds = ProductionTime * TimeBonusMultiplier * UnitNumberTimeBonusMultiplier;
    if (_model->IsShortTermBonusActive) {
        // With a time multiplier of 0.5 and an additional multiplier of 2 the factor is 0.5 * 1/2
        // = 0.25, so an 8-second cycle takes 2.
        seconds *=
            _model->ShortTimeBonusProfitTimeMultiplier * (1 / _model->AdditionalShortTermBonusMultiplier);
    }
    // `PredictCoinsProduction` divides by this result, so zero must not get out.
    return seconds > 0 ? seconds : INSTANT_CYCLE;
}

UnitsPrice SlotModel::UnitsCost(int additionalUnitsNum) const {
    if (!UnitCostProgression) return {};
    if (additionalUnitsNum > MOST_UNITS_PER_TAP) {
        Log::Error("Number of additional units per tap is too high! Additional units number = {}",
                   additionalUnitsNum);
    }

    const Big::BigDouble initialCost = UnitCostProgression->InitialCost;
    const Big::BigDouble growth = UnitCostProgression->Multiplier;
    UnitsPrice price;
    for (int unit = 0; unit < additionalUnitsNum; ++unit) {
        // The exponent counts from the first unit: with one unit owned, an initial cost of 10,
        // growth 2 and no bonus, two more cost 10 + 20 = 30.
        price.Total += initialCost * growth.Pow(NumUnits - 1.0 + unit) * UnitCostBonusMultiplier;
        if (_model->HasCoins(price.Total)) {
            price.AffordableUnits = unit + 1;
            price.AffordableCost = price.Total;
        }
    }
    // Rounded after the loop, so the affordability checks and `AffordableCost` use the exact sums.
    if (price.Total < ROUNDED_PRICES_BELOW) price.Total = price.Total.RoundSmall();
    return price;
}

const UnitNuberBonusData* SlotModel::NextMilestone() const {
    // Takes the first match, so the milestones must be in ascending order. One at exactly
    // `NumUnits` counts as reached. The pointer returned leads into the vector and dies when that
    // reallocates.
    const auto next = std::ranges::find_if(
        UnitNumberBonuses, [this](const auto& bonus) { return bonus.UnitsNumber > NumUnits; });
    return next == UnitNumberBonuses.end() ? nullptr : &*next;
}

Big::BigDouble SlotModel::Payout(double cycles, float levelMultiplier, bool useLTB, bool idleState) const {
    return income(cycles, levelMultiplier, useLTB || _model->IslongTermBonusActive, idleState).RoundSmall();
}

Big::BigDouble SlotModel::PredictCoinsProduction(TimeSpan period, bool useLTB, bool idleState) const {
    if (!Active) return Big::BigDouble::ZERO;
    if (!IsAutomated) return SoftValue;
    return income(period.TotalSeconds() / ResultingProductionTime(), Animal.ProfitBonusMultiplier, useLTB,
                  idleState);
}

Big::BigDouble SlotModel::SoftValueWithoutSTB() const {
    if (STBIncomeCollected) return SoftValue;
    // If the bonus multiplied the income by 4 to reach 100, 100 - 100 / 4 = 75 was added. `Min`
    // keeps the result from falling below zero when less than that is waiting.
    const Big::BigDouble added = InitialSTBSoftValue - InitialSTBSoftValue / _model->ShortTermBonusFactor();
    return SoftValue - Big::BigDouble::Min(added, SoftValue);
}

// The order of the factors decides the last bits of the result.
Big::BigDouble SlotModel::income(double cycles, float levelMultiplier, bool useLTB, bool idleState) const {
    const GameModel& model = *_model;
    const double units = static_cast<double>(NumUnits) + NumUnitsBonus;
    // The second factor is a BigDouble, so the product is one from there on and may pass the range
    // of a double. A reset bonus of 50 percent gives the factor 1.5.
    Big::BigDouble amount = ProfitMultiplier * ProfitShopBonusMultiplierBD * ProfitBonusMultiplier *
                            UnitNumberProfitBonusMultiplier * units * model.PermanentBonusMultiplier *
                            (1 + 0.01 * model.TotalResetBonusPercent()) * cycles * levelMultiplier *
                            (1 + model.FriendsBoost());
    if (idleState) amount = amount * model.IdleIncomeReductionFactor * model.IdleIncomeBonusMultiplier;
    if (useLTB) amount *= model.LongTermBonusMultiplier * model.AdditionalLongTermBoostMultiplier;
    return amount;
}
