#pragma once

#include "core/game.h"

class Animator;
class Button;

// A card that lies face down until it is tapped, and then turns over and pays its reward, once.
class CardView : public ViewBase<Game> {
public:
    virtual void onCardPressed();
    virtual void GetReward() { onTap.Invoke(); }

    // Raised when the reward has been paid.
    Signal<> onTap;
    bool IsOpened = false;

    // Handed over by the template. A listener added to `Control` before the card starts hears a tap first.
    Button* Control = nullptr;
    Animator* Motion = nullptr;
    GameObject* ContentGO = nullptr;
    GameObject* OpenCardEffets = nullptr;

protected:
    void OnStart() override { addListeners(); }

    virtual void addListeners();

    // Takes every listener off the button, the card's own and others'.
    virtual void removeListeners();

    void playOpenCardAnimation();
};
