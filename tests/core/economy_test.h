#pragma once

#include <gtest/gtest.h>

#include "core/controller/game_controller.h"
#include "core/economy/slot_controller.h"
#include "core/model/game_model.h"
#include "core/numbers/big_printer.h"
#include "engine/scene/game_object.h"
#include "platform/host/headless_host.h"
#include "playtest/driver.h"
#include "support/checked_log.h"
#include "support/event_counts.h"
#include "support/first_launch.h"

// A started game past its tutorial, whose slots the tests fill with round figures of their own, so that
// tuning the balance tables does not move their results.
class EconomyTest : public testing::Test, protected EventCounts {
protected:
    void SetUp() override {
        Play.Launch();
        Play.Ready();
        SkipFirstSubscriptionOffer();
        Model().IsTutorialPassed = true;
    }

    static GameModel& Model() { return GameController::Model(); }
    static SlotController& Economy() { return *GameController::Controller().SlotController; }
    static double Coins() { return Model().SoftCurrency().ToDouble(); }
    DateTime Now() { return Play.Host().Platform().Uptime.Now(); }

    // One unit earns 100 coins in a cycle; the next costs 5, and each further one 7 percent more.
    static SlotModel& FillSlot(int id, double cycleSeconds, bool isAutomated) {
        Model().GachaBonusSettings.at(1).SoftCurrencyProfitMultiplier = 1;
        SlotModel& slot = Model().Slots.at(id) = SlotModel(Model(), id);
        slot.Active = true;
        slot.AnimalId = id;
        slot.IsAutomated = isAutomated;
        slot.ProductionTime = cycleSeconds;
        slot.ProfitMultiplier = 100;
        slot.UnitCostProgression = {.InitialCost = 5, .Multiplier = 1.07};
        return slot;
    }

    CheckedLog Logged;
    Driver Play;
};
