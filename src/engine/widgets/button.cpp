/*
 * Passes taps on to `OnClick` and keeps the face, where there is one, in step with the button's
 * state.
 */
#include "engine/widgets/button.h"

#include "engine/scene/game_object.h"

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    // `GreysOut` is read at this moment, so a later change to it shows at the next call.
    if (_face) _face->Grey = GreysOut && !interactable;
}

void Button::OnPointerClick() {
    if (_interactable) OnClick.Invoke();
}

void Button::showPressed(bool pressed) {
    constexpr Pose SUNK{.Offset = {0, -6}, .Scale = {0.96F, 0.93F}};
    if (_face) _face->Pose = pressed ? SUNK : Pose{};
}
