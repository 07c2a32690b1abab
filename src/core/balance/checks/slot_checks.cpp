/*
 * Checks the slots' starting values, their unit prices and their milestones. The first two tables
 * need one row for each slot, in slot order, because the rows are taken by position. Milestones
 * have any number of rows, and checkMilestones carries each slot's last unit count from row to
 * row.
 */
#include <map>

#include "core/balance/checks/balance_inspector.h"

namespace {

// MAX buys up to the next milestone, and one purchase is at most this many units.
constexpr int MAX_MILESTONE_GAP = 100;

void checkSlots(BalanceInspector& in) {
    in.EachRow(in.Tables.SlotData, [&](const StartSlotData& slot, std::size_t index) {
        in.RequireRowNumber(slot.SlotId, "SlotId");
        in.RequirePositive(slot.StartProductionTime, "StartProductionTime");
        in.RequirePositive(slot.StartIncomeMultiplier, "StartIncomeMultiplier");
        in.RequireNotNegative(slot.ActivationCost, "ActivationCost");
        // Only the first row is held to a cost of zero.
        in.Require(index > 0 || slot.ActivationCost == 0, "must be free, as a run starts without coins");
        in.RequirePositive(slot.TimeBonusMultiplier, "TimeBonusMultiplier");
        in.RequirePositive(slot.ProfitBonusMultiplier, "ProfitBonusMultiplier");
        in.RequirePositive(slot.UnitCostBonusMultiplier, "UnitCostBonusMultiplier");
    });
    in.RequireRows(BalanceInspector::SLOT_COUNT);
}

void checkUnitPrices(BalanceInspector& in) {
    in.EachRow(in.Tables.NextUnitCostProgression, [&](const NextUnitCostProgression& price, std::size_t) {
        in.RequireRowNumber(price.SlotId, "SlotId");
        in.RequirePositive(price.InitialCost, "InitialCost");
        // Demands a factor above 1, so that prices rise: an InitialCost of 4 and a Multiplier of
        // 1.5 give 4, 6 and 9 for units two to four.
        in.RequirePositive(price.Multiplier - 1, "Multiplier - 1");
    });
    in.RequireRows(BalanceInspector::SLOT_COUNT);
}

void checkMilestones(BalanceInspector& in) {
    // Keyed by slot, so rows of different slots may be interleaved. A slot not met yet starts at
    // 0, which limits its first milestone to 100 units.
    std::map<int, long long> unitsReached;
    in.EachRow(in.Tables.SlotsUnitNumberBonuses, [&](const UnitNuberBonusData& milestone, std::size_t) {
        in.RequireIndex(milestone.SlotId, BalanceInspector::SLOT_COUNT, "SlotId");
        // The map's long long values make this a 64-bit subtraction, which cannot overflow for
        // 32-bit counts. Counts of 50, 100 and 200 give gaps of 50, 50 and 100 and pass; 350 after
        // 200 gives 150 and fails.
        const long long gap = milestone.UnitsNumber - unitsReached[milestone.SlotId];
        in.Require(milestone.UnitsNumber > 1 && gap >= 0 && gap <= MAX_MILESTONE_GAP,
                   "UnitsNumber must be above 1 and rise within a slot by at most 100 a row");
        unitsReached[milestone.SlotId] = milestone.UnitsNumber;
        in.RequirePositive(milestone.TimeBonusMultiplier, "TimeBonusMultiplier");
        in.RequirePositive(milestone.ProfitBonusMultiplier, "ProfitBonusMultiplier");
        in.RequireText(milestone.Description);
    });
}

}  // namespace

void CheckSlotTables(BalanceInspector& in) {
    checkSlots(in);
    checkUnitPrices(in);
    checkMilestones(in);
}
