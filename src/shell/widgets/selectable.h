#pragma once

#include "engine/scene/game_object.h"
#include "engine/widgets/button.h"

// A button that shows a check mark while it is the chosen one.
class Selectable : public Button {
public:
    using Button::Button;

    bool Selected() const { return CheckboxGO->IsActive(); }
    void SetSelected(bool selected) { CheckboxGO->SetActive(selected); }

    GameObject* CheckboxGO = nullptr;
};
