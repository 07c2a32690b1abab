/*
 * Keeps a flag and two objects in step: SetOn leaves just one look active.
 */
#include "shell/widgets/switch.h"

#include "engine/scene/game_object.h"

void Switch::SetOn(bool on) {
    _isOn = on;
    SwitchOnGO->SetActive(on);
    SwitchOffGO->SetActive(!on);
}

void Switch::OnPointerClick() {
    if (IsInteractable()) SetOn(!_isOn);
    Button::OnPointerClick();
}
