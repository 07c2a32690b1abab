#pragma once

#include <cmath>
#include <string>

#include "core/events/slot_events.h"
#include "core/numbers/big_printer.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "play/game_test.h"
#include "shell/main_view/game_view.h"
#include "slots/board/slot_view.h"
#include "support/event_counts.h"

// A game past its tutorial with animals in the first three slots. They have round figures of their own and
// produce too slowly to matter, so that coins change only as a test says.
class BoardTest : public GameTest, protected EventCounts {
protected:
    static constexpr int ANIMALS = 3;

    void SetUp() override {
        Start();
        Model().IsTutorialPassed = true;
        Model().CurrentTutorialStep = TUTORIAL_STEPS.back();
        Model().PlayerLevel = 50;  // so that no level-up interrupts
        for (int id = 0; id < ANIMALS; ++id) {
            SlotModel& slot = Model().Slots[id];
            Model().SetSoftCurrency(slot.ActivationCost);
            Broadcast(SlotEvents::ACTIVATE_SLOT, id, id);
            slot.ProductionTime = 1e6;
            slot.UnitCostProgression = {.InitialCost = 10, .Multiplier = 1};
            slot.UnitNumberBonuses = {{id, 20, 1, 2, "Milestone.Profit"}, {id, 40, 1, 2, "Milestone.Profit"}};
        }
        View().RemoveAllPopups();
        Wait(1);
    }

    static GameView& View() { return GameView::View(); }
    static SlotView& Slot(int id) { return *View().SlotsView.at(id); }
    static Vec2 PlaceOf(int id) {
        return Slot(id).IngameGO->Find("Slot_" + std::to_string(id))->ScreenPosition();
    }
    double Coins() { return std::round(Model().SoftCurrency().ToDouble()); }

    // Takes effect in the next frame, together with the other fingers.
    void Touch(HostEvent::Kind what, int finger, Vec2 pixel) {
        Engine().Handle({.What = what, .Finger = finger, .Position = pixel});
    }
};
