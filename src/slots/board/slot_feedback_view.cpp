/*
 * Subscribes to the slot economy's signals and answers each on the view of the slot whose id it
 * carries. Animal changes go to SlotView itself, while rewards play on the slot's animal, its
 * overlay or the shared pools of flying coins and stars.
 */
#include "slots/board/slot_feedback_view.h"

#include "core/controller/game_controller.h"
#include "core/economy/slot_controller.h"
#include "core/model/game_model.h"
#include "engine/scene/camera.h"
#include "shell/main_view/game_view.h"
#include "slots/board/active_slot_view.h"
#include "slots/board/slot_view.h"
#include "slots/effects/collectable_objects_pool.h"
#include "slots/ingame/active_slot_ingame_view.h"

void SlotFeedbackView::OnStart() {
    SlotController& economy = *Controller().Object().Get<SlotController>();
    economy.Activated.Add(*this, &SlotFeedbackView::onActivated);
    economy.Collected.Add(*this, &SlotFeedbackView::onCollected);
    economy.ExperienceFound.Add(*this, &SlotFeedbackView::onExperienceFound);
    economy.PackageFound.Add(*this, &SlotFeedbackView::onPackageFound);
    economy.AnimalLeft.Add(*this, &SlotFeedbackView::onAnimalLeft);
}

void SlotFeedbackView::onActivated(int slotId) {
    // The animal is read from the model, so its id has to be stored there before Activated is
    // raised.
    slotView(slotId).Init(Model().Slots[slotId].AnimalId);
}

void SlotFeedbackView::onCollected(int slotId) {
    const SlotView& slot = slotView(slotId);
    slot.IngameActiveView->PlayAnimation("Tap");
    slot.IngameActiveView->PlayCoinAnimation();
    View().CoinsPool->AnimateCollectableObject(slot.TouchArea->Object().ScreenPosition());
}

void SlotFeedbackView::onExperienceFound(int slotId) {
    View().StarsPool->AnimateCollectableObject(slotView(slotId).TouchArea->Object().ScreenPosition());
}

void SlotFeedbackView::onPackageFound(int slotId) {
    slotView(slotId).ActiveView->PlayPackageAnimation();
}

void SlotFeedbackView::onAnimalLeft(int slotId) {
    slotView(slotId).Hide();
}

SlotView& SlotFeedbackView::slotView(int slotId) {
    // The index equals the slot id because BuildSlots appends the views in ascending order. An id
    // outside the list makes at() throw.
    return *View().SlotsView.at(slotId);
}
