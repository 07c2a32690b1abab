/*
 * Starts, shows and hides the slots on the board, and turns touches into OnPointerOver calls on
 * the animals. For each finger, routeTouches picks a collider through the camera and animalBehind
 * finds the animal it belongs to. _lastSlotTouched keeps the animal last reached under each
 * finger's index, which tells a new touch from a resting one.
 */
#include <algorithm>

#include "core/model/game_model.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "shell/main_view/game_view.h"
#include "slots/board/slot_view.h"
#include "slots/ingame/active_slot_ingame_view.h"

void GameView::InitSlots() {
    for (SlotView* slot : SlotsView) {
        if (Model().Slots[slot->Id].Active) slot->Init();
    }
}

void GameView::ShowSlots() {
    const GameModel& model = Model();
    for (SlotView* slot : SlotsView) {
        // During a prestige, slots that have already been reset are passed over. Outside it,
        // IsReset is ignored and every slot is shown.
        const bool hasLeft = model.IsResetSlotsModeActive && model.Slots[slot->Id].IsReset;
        if (!hasLeft) slot->Show();
    }
}

void GameView::HideSlots() {
    for (SlotView* slot : SlotsView) slot->Hide();
}

void GameView::ShowEditMode() {
    EditModeHintGO->SetActive(true);
}

void GameView::HideEditMode() {
    EditModeHintGO->SetActive(false);
}

// A finger reaches an animal once, however long it stays there, even with a popup or the shop open over it
// for a while.
void GameView::routeTouches() {
    const std::span<const Touch> touches = Input::Get().Touches();
    // A finger that lifted under a popup is gone from the list.
    if (touches.empty()) return _lastSlotTouched.fill(nullptr);
    // Returns without clearing _lastSlotTouched, so a finger still resting on an animal when the
    // popup closes is not taken for a new touch.
    if (Model().IsShopActive || Model().IsPopupDisplayed) return;

    // Fingers beyond the size of _lastSlotTouched are ignored.
    for (std::size_t i = 0; i < std::min(touches.size(), _lastSlotTouched.size()); ++i) {
        const Collider* hit = Engine::Get().Camera().Pick(touches[i].Position);
        ActiveSlotIngameView* animal = hit ? animalBehind(*hit) : nullptr;
        if (hit && !animal) return;
        if (animal && animal != _lastSlotTouched[i]) animal->OnPointerOver();
        // A finger held on one animal for 60 frames calls it once. Lifting it stores null, so the
        // next tap on the same animal counts again.
        _lastSlotTouched[i] = touches[i].State == Touch::Phase::Ended ? nullptr : animal;
    }
}

ActiveSlotIngameView* GameView::animalBehind(const Collider& collider) const {
    // Slots are matched by the address of their touch area. A collider of something else, or an
    // animal that is not enabled, gives null.
    const auto slot = std::ranges::find(SlotsView, &collider, &SlotView::TouchArea);
    return slot != SlotsView.end() && (*slot)->IngameActiveView->IsEnabled() ? (*slot)->IngameActiveView
                                                                             : nullptr;
}
