#pragma once

#include "engine/events/signal.h"
#include "engine/scene/component.h"

class Collider;

// Reports a press on an empty slot that the player can afford: on its base, its plus or its price.
class UnlockedSlotBaseView : public Component {
public:
    explicit UnlockedSlotBaseView(const Collider& touchArea) : _touchArea(touchArea) {}

    Signal<> OnSlotBaseClicked;

protected:
    void OnUpdate(float deltaTime) override;

private:
    const Collider& _touchArea;
};
