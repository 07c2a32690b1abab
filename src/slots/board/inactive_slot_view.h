#pragma once

#include "core/game.h"

class UnlockedSlotBaseView;
class ValueText;

// An overlay of a slot that has no animal yet. It shows the slot's price and, if it was given a base, turns a
// tap on that into the request to choose an animal.
class InactiveSlotView : public ViewBase<Game> {
public:
    explicit InactiveSlotView(int id) : _id(id) {}

    ValueText* ActivationCost = nullptr;
    UnlockedSlotBaseView* SlotBase = nullptr;

protected:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;

private:
    void onActivatePressed();

    int _id;
};
