#pragma once

#include "engine/widgets/button.h"

class Animator;
class ParticleSystem;

// The buy button of an edit panel. It buys as soon as a finger comes onto it, pressed or swept, and goes on
// buying while the finger stays, to a sound that rises in pitch.
class SwipeHold : public Button {
public:
    using Button::Button;

    Signal<> OnPurchase;

    Animator* Panel = nullptr;
    ParticleSystem* Particles = nullptr;

    void OnPointerEnter() override;
    void OnPointerExit() override;

protected:
    void OnUpdate(float deltaTime) override;
    void OnDisable() override { OnPointerExit(); }

private:
    void onButtonPressed();

    bool _isPointerOver = false;
    float _heldTime = 0;
    float _timeSincePurchase = 0;
    int _repeats = 0;
};
