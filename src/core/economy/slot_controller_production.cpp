/*
 * Turns elapsed time into coins held by the slots, frame by frame in play or in one step for a
 * longer span. Both ways end in produceSoftCurrency, which adds to the slot's SoftValue and leaves
 * the player's balance alone. Automated slots keep piling up value, while a manual slot makes one
 * cycle and then waits until it is emptied.
 */
#include <algorithm>
#include <cmath>

#include "core/economy/slot_controller.h"
#include "core/model/game_model.h"

namespace {

// Takes the multiplier of the last rung reached, not a product of them, so the ladder must be
// sorted by rising card count. With rungs at 5 and 20 cards, an animal with 12 gets the first
// rung's value and one with 4 keeps 1.
float levelMultiplierOf(const AnimalsSettingsData& animal, LevelLadder ladder) {
    float multiplier = 1;
    for (const GachaBonusesSettingsData& rung : ladder) {
        if (animal.TotalCardsNumber() >= rung.CardsNumber) multiplier = rung.SoftCurrencyProfitMultiplier;
    }
    return multiplier;
}

}  // namespace

// A slot finishes at most one cycle in a frame, and the time left over is dropped.
void SlotController::updateProduction(SlotModel& slot, float deltaTime) {
    if (!slot.IsAutomated && !slot.SoftValue.IsZero()) return;
    slot.CurrentTime += deltaTime * slot.CurrentChargeMultiplier();
    if (slot.CurrentTime < slot.ResultingProductionTime()) return;
    produceSoftCurrency(slot, 1, false, false);
    slot.CurrentTime = 0;
}

void SlotController::updateCharge(SlotModel& slot, float deltaTime) {
    if (slot.CurrentChargeLevel > 0) {
        // The speed is added, so the level falls only while CooldownSpeed is negative. A step may
        // end below zero; the next call then resets the level and clears the flag, which lets taps
        // charge the slot again.
        slot.CurrentChargeLevel += deltaTime * slot.CooldownSpeed();
    } else {
        slot.CurrentChargeLevel = 0;
        slot.IsCharged = false;
    }
}

void SlotController::updateSlotsProgress(TimeSpan span, bool idleState) {
    const double seconds = std::max(span.TotalSeconds(), 0.0);
    for (SlotModel& slot : Model().Slots) {
        if (!slot.Active) continue;
        if (slot.IsAutomated) {
            catchUpAutomated(slot, seconds, idleState);
        } else {
            catchUpManual(slot, seconds, idleState);
        }
    }
}

// Cycles are counted in doubles: a fast slot and a long absence make more than an integer holds.
void SlotController::catchUpAutomated(SlotModel& slot, double seconds, bool idleState) {
    const double cycleTime = slot.ResultingProductionTime();
    // The clamp needs seconds to be at least 0, which the caller ensures. For 64 seconds with 24
    // of bonus left and a cycle of 8, three cycles pay with the bonus and five without.
    const double withBonus = std::clamp(Model().LongTermBonusDuration, 0.0, seconds);
    produceSoftCurrency(slot, std::floor(withBonus / cycleTime), true, idleState);
    produceSoftCurrency(slot, std::floor((seconds - withBonus) / cycleTime), false, idleState);
    slot.CurrentTime = std::fmod(seconds + slot.CurrentTime, cycleTime);
}

void SlotController::catchUpManual(SlotModel& slot, double seconds, bool idleState) {
    if (!slot.SoftValue.IsZero()) return;
    if (seconds < slot.ResultingProductionTime()) {
        // The sum may pass the cycle time: 6 seconds done plus 7 away gives 13 of 10, and the next
        // updateProduction finishes the cycle.
        slot.CurrentTime += seconds;
        return;
    }
    // The bonus counts here only if it covers the whole span, since a single cycle can't be split.
    produceSoftCurrency(slot, 1, Model().LongTermBonusDuration >= seconds, idleState);
    slot.CurrentTime = 0;
}

void SlotController::produceSoftCurrency(SlotModel& slot, double cycles, bool useLTB, bool idleState) {
    slot.SoftValue += calculateSoftCurrency(slot, cycles, useLTB, idleState);
}

Big::BigDouble SlotController::calculateSoftCurrency(const SlotModel& slot, double cycles, bool useLTB,
                                                     bool idleState) {
    AnimalsSettingsData& animal = Model().AnimalsSettings.at(slot.AnimalId);
    // Refreshes the multiplier in the shared animal row, so a payout also updates what other
    // readers of that row see.
    animal.ProfitBonusMultiplier = levelMultiplierOf(animal, Model().GachaBonusSettings);
    return slot.Payout(cycles, animal.ProfitBonusMultiplier, useLTB, idleState);
}
