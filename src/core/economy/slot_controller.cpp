/*
 * Sets up the slots from the balance tables, drives them frame by frame and routes events and
 * notifications to the methods that change them. Active slots produce and charge, while empty ones
 * only have their lock kept up to date.
 */
#include "core/economy/slot_controller.h"

#include "core/events/game_events.h"
#include "core/events/notices.h"
#include "core/events/slot_events.h"
#include "core/model/game_model.h"
#include "shell/audio/audio_manager.h"

void SlotController::OnStart() {
    for (SlotModel& slot : Model().Slots) {
        // The slot's id is the index into the tables, so each table needs an entry for every id.
        slot.ProductionTime = GameRules::SlotsProductionTime[slot.Id];
        slot.ActivationCost = GameRules::SlotsActivationCost[slot.Id];
        slot.ProfitMultiplier = GameRules::SlotsProfitMultiplier[slot.Id];
    }

    Listen(GameEvents::GAME_ABANDONED, [this] { StopAllRoutines(); });
    Listen(SlotEvents::SELECT_ANIMAL, &SlotController::onSelectAnimal);
    Listen(SlotEvents::ACTIVATE_SLOT, &SlotController::activateSlot);
    Listen(SlotEvents::AUTOCOLLECT_INCOME, &SlotController::CollectAllSOftCurrency);
    Listen(SlotEvents::EDIT_MULTIPLIER_CHANGED, [this](EditMultiplierMode mode) { _editMode = mode; });
}

void SlotController::OnUpdate(float deltaTime) {
    GameModel& model = Model();
    if (model.IsPaused) return;
    for (SlotModel& slot : model.Slots) {
        if (!slot.Active) {
            // Worked out anew each frame, so spending coins can lock a slot again: at a cost of
            // 100, it opens with 100 coins and closes with 99.
            slot.Locked = !model.HasCoins(slot.ActivationCost);
            continue;
        }
        updateProduction(slot, deltaTime);
        if (!model.IsResetSlotsModeActive) updateCharge(slot, deltaTime);
    }
}

void SlotController::OnNotification(const Notification& notification) {
    notification.On(Notices::UPDATE_SLOTS_PROGRESS,
                    [this](TimeSpan span, bool idleState) { updateSlotsProgress(span, idleState); });
    notification.On(Notices::RESET_SLOT, [this](int slotId) { onResetSlot(slotId); });
    notification.On(Notices::ADD_UNIT, [this](int slotId) { addUnit(slotId); });
}

void SlotController::onResetSlot(int slotId) {
    PlaySoundEffect(Sounds::ANIMAL_LEAVES);
    // Set before the signal, so whoever hears it finds the slot already reset. An id out of range
    // throws here.
    Model().Slots.at(slotId).IsReset = true;
    AnimalLeft.Invoke(slotId);
}
