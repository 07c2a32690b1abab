/*
 * Chooses the looks of both halves from the model every frame, so a change of mode needs no call
 * here. Init and Hide are for changes of the animal itself.
 */
#include "slots/board/slot_view.h"

#include "core/model/game_model.h"
#include "engine/scene/camera.h"
#include "platform/system/log.h"
#include "slots/edit/edit_slot_view.h"
#include "slots/ingame/active_slot_ingame_view.h"

void SlotView::Init() {
    const int animalId = Model().Slots[Id].AnimalId;
    // An id of -1 means no animal, and the slot's own id stands in: slot 4 gets animal 4.
    // showAnimal writes that back to the model, but Active stays as it was.
    showAnimal(animalId == -1 ? Id : animalId);
}

void SlotView::Init(int animalId) {
    Log::Info("Init animal view id: {}", animalId);
    showAnimal(animalId);
    IngameActiveView->Welcome();
}

void SlotView::showAnimal(int animalId) {
    Model().Slots[Id].AnimalId = animalId;
    EditView->Init(animalId);
    IngameActiveView->Init(animalId);
}

void SlotView::Show() {
    IngameGO->SetActive(true);
    Object().SetActive(true);
}

void SlotView::Hide() {
    Ingame.Active->SetActive(false);
    Ingame.Unlocked->SetActive(false);
    Ingame.Locked->SetActive(true);
    TouchArea->IsSolid = false;
    Object().SetActive(false);
}

void SlotView::OnUpdate(float /*deltaTime*/) {
    const GameModel& model = Model();
    const SlotModel& slot = model.Slots[Id];
    const bool edit = model.IsEditModeActive;
    const bool reset = model.IsResetSlotsModeActive;
    const bool empty = !slot.Active;

    const bool playing = slot.Active && !edit;
    Ingame.Active->SetActive(playing);
    Overlay.Active->SetActive(playing);

    const bool editing = slot.Active && edit;
    Ingame.Edit->SetActive(editing);
    Overlay.Edit->SetActive(editing);

    const bool forSale = empty && !slot.Locked && !edit && !reset && !model.IsShortTermBonusActive;
    Ingame.Unlocked->SetActive(forSale);
    Overlay.Unlocked->SetActive(forSale);

    // In edit mode an occupied slot shows this base together with its Edit look. An empty,
    // unlocked slot also falls back to it during a short-term bonus, but then without the lock and
    // price of the overlay.
    Ingame.Locked->SetActive((empty && !forSale) || (edit && !reset));
    Overlay.Locked->SetActive(empty && !reset && (slot.Locked || edit));

    TouchArea->IsSolid = playing || forSale;
}
