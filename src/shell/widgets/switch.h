#pragma once

#include "engine/widgets/button.h"

// A button with two looks, which a press flips before any other listener hears of it.
class Switch : public Button {
public:
    using Button::Button;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);

    GameObject* SwitchOnGO = nullptr;
    GameObject* SwitchOffGO = nullptr;

    void OnPointerClick() override;

protected:
    void OnEnable() override { SetOn(_isOn); }

private:
    bool _isOn = false;
};
