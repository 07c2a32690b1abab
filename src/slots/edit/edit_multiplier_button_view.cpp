/*
 * Steps through the purchase sizes. A press only broadcasts the next mode; this view hears its own
 * event and then stores and shows it, just as the edit panels do, so all of them change through
 * one path.
 */
#include "slots/edit/edit_multiplier_button_view.h"

#include <string>

#include "core/events/slot_events.h"
#include "core/model/game_model.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "shell/audio/audio_manager.h"
#include "slots/edit/edit_button_view.h"

bool EditMultiplierButtonView::isWanted() const {
    return Model().IsEditModeActive && CanShowEditButtons(Model());
}

void EditMultiplierButtonView::OnStart() {
    showMode(_currentMode);
    Selector->OnClick.Add(*this, &EditMultiplierButtonView::onMultiplierPressed);
    Listen(SlotEvents::EDIT_MULTIPLIER_CHANGED, &EditMultiplierButtonView::showMode);
}

void EditMultiplierButtonView::onMultiplierPressed() {
    using enum EditMultiplierMode;
    PlaySoundEffect(Sounds::BUTTON_TAP);
    // The cycle runs from 1 to 10 to MAX and back to 1.
    const EditMultiplierMode next = _currentMode == one ? ten : _currentMode == ten ? max : one;
    Broadcast(SlotEvents::EDIT_MULTIPLIER_CHANGED, next);
}

void EditMultiplierButtonView::showMode(EditMultiplierMode mode) {
    _currentMode = mode;
    // The enumerator's number is the label, and EditSlotView prices that many units.
    Multiplier->SetText(mode == EditMultiplierMode::max ? "MAX" : std::to_string(static_cast<int>(mode)));
}
