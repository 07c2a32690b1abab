/*
 * Spends coins on units for a slot and on opening new slots. A unit purchase steps through each
 * new unit count so that milestones on the way raise the slot's multipliers. Opening a slot marks
 * it and its animal active, then counts the active slots to pick a celebration and update the
 * model's totals.
 */
#include <algorithm>

#include "core/economy/slot_controller.h"
#include "core/events/analytics_events.h"
#include "core/events/popup_events.h"
#include "core/events/slot_events.h"
#include "core/model/game_model.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"

namespace {

constexpr int SLOTS_FOR_RATING_PROMPT = 5;
constexpr double RATING_PROMPT_DELAY = 1;

}  // namespace

void SlotController::addUnit(int slotId) {
    SlotModel& slot = Model().Slots.at(slotId);
    if (_editMode != EditMultiplierMode::max) {
        // The enumerator's numeric value is itself the number of units to buy, so these values
        // can't be renumbered freely.
        const int units = static_cast<int>(_editMode);
        const Big::BigDouble price = slot.UnitsCost(units).Total;
        if (Model().HasCoins(price)) buyUnits(slot, units, price);
        return;
    }

    const UnitNuberBonusData* milestone = slot.NextMilestone();
    // MAX aims at the next milestone: with 18 units and a milestone at 25, seven are wanted. If
    // coins reach for four, those four are bought at AffordableCost instead of Total.
    const int wanted = milestone ? milestone->UnitsNumber - slot.NumUnits : 0;
    const UnitsPrice price = slot.UnitsCost(wanted);
    if (price.AffordableUnits == 0) return;
    buyUnits(slot, price.AffordableUnits,
             price.AffordableUnits < wanted ? price.AffordableCost : price.Total);
}

// Spends without checking the balance, so the caller must pass a price the player can pay.
void SlotController::buyUnits(SlotModel& slot, int units, Big::BigDouble price) {
    Model().SpendCoins(price);
    const int unitsBefore = slot.NumUnits;
    slot.NumUnits += units;
    // Counts are visited one by one because applyMilestones matches exactly: going from 20 to 30
    // still triggers a milestone at 25. Calling it twice for one count would multiply the bonuses
    // twice.
    for (int gained = 1; gained <= units; ++gained) applyMilestones(slot, unitsBefore + gained);
    Broadcast(SlotEvents::UNITS_ADDED, units, slot.Id);
}

void SlotController::applyMilestones(SlotModel& slot, int units) {
    for (const UnitNuberBonusData& milestone : slot.UnitNumberBonuses) {
        if (milestone.UnitsNumber != units) continue;
        slot.UnitNumberProfitBonusMultiplier *= milestone.ProfitBonusMultiplier;
        slot.UnitNumberTimeBonusMultiplier *= milestone.TimeBonusMultiplier;
        MilestoneReached.Invoke(slot.Id, milestone);
    }
}

void SlotController::onSelectAnimal(int slotId) {
    // The popup call takes no slot id, so the choice is stored in the model before it opens.
    Model().CurrentSlotActivationId = slotId;
    View().ShowSelectAnimalPopup();
}

void SlotController::activateSlot(int slotId, int animalId) {
    GameModel& model = Model();
    SlotModel& slot = model.Slots.at(slotId);
    AnimalsSettingsData& animal = model.AnimalsSettings.at(animalId);
    if (slot.Active || !model.HasCoins(slot.ActivationCost)) return;

    PlaySoundEffect(Sounds::SLOT_SELECTED);
    model.SpendCoins(slot.ActivationCost);
    slot.AnimalId = animalId;
    // Must run before IsActivated is set, or the discovery would not be reported.
    if (!animal.IsActivated && animal.IsDefault()) Broadcast(AnalyticsEvents::UNIT_DISCOVERED, animalId);
    animal.IsActivated = true;
    slot.Active = true;
    Activated.Invoke(slotId);

    // Counted after slot.Active is set, so the new slot is included.
    const int count = model.CountActiveSlots();
    celebrateActiveSlots(count);
    model.NumActiveSlots = count;
    model.MostSlotsUnlocked = std::max(model.MostSlotsUnlocked, count);
}

// Tests for equality, so each celebration belongs to the moment its count is reached, not to every
// count above it.
void SlotController::celebrateActiveSlots(int count) {
    if (count == GameRules::NumSlots) {
        Broadcast(AnalyticsEvents::LOTTERY_UNLOCK);
    } else if (count == GameRules::SLOTS_FOR_CAR) {
        Broadcast(SlotEvents::PLAY_CAR_ANIMATION);
    } else if (count == SLOTS_FOR_RATING_PROMPT && !Model().IsRateUsShownPlacement1 &&
               !Model().IsTutorialPassed) {
        StartRoutine(askForRating());
    }
}

Routine SlotController::askForRating() {
    co_await Seconds(RATING_PROMPT_DELAY);
    Broadcast(PopupEvents::SHOW_RATEUS_POPUP);
    // Set after the wait, so a routine cut short during the delay leaves the flag unset.
    Model().IsRateUsShownPlacement1 = true;
}
