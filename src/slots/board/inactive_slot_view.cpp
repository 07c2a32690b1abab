/*
 * Refreshes the price of a slot without an animal every frame, and turns a press on its base into
 * a SELECT_ANIMAL broadcast with the slot's id.
 */
#include "slots/board/inactive_slot_view.h"

#include "core/events/slot_events.h"
#include "core/model/game_model.h"
#include "shell/widgets/value_text.h"
#include "slots/board/unlocked_slot_base_view.h"

void InactiveSlotView::OnStart() {
    // The locked look's price tag is built without a base, so there this stays null and the tag
    // only shows its price.
    if (SlotBase) SlotBase->OnSlotBaseClicked.Add(*this, &InactiveSlotView::onActivatePressed);
}

void InactiveSlotView::OnUpdate(float /*deltaTime*/) {
    ActivationCost->SetAmount(Model().Slots[_id].ActivationCost);
}

void InactiveSlotView::onActivatePressed() {
    const GameModel& model = Model();
    if (model.IsEditModeActive || model.IsPopupDisplayed || model.IsShopActive || model.IsGachaActive ||
        model.IsFirstRun) {
        return;
    }
    Broadcast(SlotEvents::SELECT_ANIMAL, _id);
}
