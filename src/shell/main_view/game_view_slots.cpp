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

// A finger reaches an animal once, however long it stays there.
void GameView::routeTouches() {
    const std::span<const Touch> touches = Input::Get().Touches();
    if (Model().IsShopActive || Model().IsPopupDisplayed || touches.empty()) {
        // A finger may have lifted unseen, under a popup.
        return _lastSlotTouched.fill(nullptr);
    }

    for (std::size_t i = 0; i < std::min(touches.size(), _lastSlotTouched.size()); ++i) {
        const Collider* hit = Engine::Get().Camera().Pick(touches[i].Position);
        ActiveSlotIngameView* animal = hit ? animalBehind(*hit) : nullptr;
        if (hit && !animal) return;
        if (animal && animal != _lastSlotTouched[i]) animal->OnPointerOver();
        _lastSlotTouched[i] = touches[i].State == Touch::Phase::Ended ? nullptr : animal;
    }
}

ActiveSlotIngameView* GameView::animalBehind(const Collider& collider) const {
    const auto slot = std::ranges::find(SlotsView, &collider, &SlotView::TouchArea);
    return slot != SlotsView.end() && (*slot)->IngameActiveView->IsEnabled() ? (*slot)->IngameActiveView
                                                                             : nullptr;
}
