#pragma once

#include "core/balance/slot_rows.h"
#include "core/game.h"
#include "core/model/edit_multiplier_mode.h"
#include "core/numbers/big_double.h"
#include "platform/time/date_time.h"

class SlotModel;

// The economy of the nine slots: it runs their cycles and charges, pays for time away, and carries out what
// the player does to them. Its signals tell the slots' views what there is to show; each carries the slot id.
class SlotController : public ControllerBase<Game> {
public:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnNotification(const Notification& notification) override;

    // A touch: charges the slot, and takes its waiting income if there is any.
    void collectSoftCurrency(int slotId);

    // Collects slot after slot, and then shows an offer if one is due.
    void CollectAllSOftCurrency();

    // Buys as many units as the purchase mode says, if the coins reach.
    void addUnit(int slotId);

    // Pays for an empty slot and puts the animal into it.
    void activateSlot(int slotId, int animalId);

    EditMultiplierMode EditMode() const { return _editMode; }

    Signal<int> Activated;
    Signal<int> Collected;
    Signal<int> ExperienceFound;
    Signal<int> PackageFound;  // whoever shows it dropping grants it
    Signal<int, UnitNuberBonusData> MilestoneReached;
    Signal<int> AnimalLeft;

private:
    // Production
    void updateProduction(SlotModel& slot, float deltaTime);
    void updateCharge(SlotModel& slot, float deltaTime);
    void updateSlotsProgress(TimeSpan span, bool idleState);
    void catchUpAutomated(SlotModel& slot, double seconds, bool idleState);
    void catchUpManual(SlotModel& slot, double seconds, bool idleState);
    void produceSoftCurrency(SlotModel& slot, double cycles, bool useLTB, bool idleState);
    Big::BigDouble calculateSoftCurrency(const SlotModel& slot, double cycles, bool useLTB, bool idleState);

    // Collecting
    void charge(SlotModel& slot);
    void payOut(SlotModel& slot);
    void drawFinds(const SlotModel& slot);
    Routine collectAll();
    void showOfferAfterCollecting();

    // Purchases and departures
    void buyUnits(SlotModel& slot, int units, Big::BigDouble price);
    void applyMilestones(SlotModel& slot, int units);
    void onSelectAnimal(int slotId);
    void celebrateActiveSlots(int count);
    Routine askForRating();
    void onResetSlot(int slotId);

    EditMultiplierMode _editMode = EditMultiplierMode::one;
};
