/*
 * Buys units and slots through the economy controller, by direct call, broadcast or notice, and
 * checks the units, the coins and the events that follow. The edit multiplier mode must be
 * broadcast before a purchase, since it decides how many units are asked for. Event counters are
 * live references that go on counting, so they are compared as differences or as running totals.
 */
#include <vector>

#include "core/economy_test.h"
#include "core/events/analytics_events.h"
#include "core/events/notices.h"
#include "core/events/popup_events.h"
#include "core/events/slot_events.h"

using PurchasesTest = EconomyTest;

TEST_F(PurchasesTest, EachModeBuysWhatTheCoinsReach) {
    using enum EditMultiplierMode;
    // Ten units from one cost 5 * (1.07^10 - 1) / 0.07 = 69.08, charged as 69, so 31 of 100 coins
    // remain. Max aims at the next milestone: going from 1 to 4 is charged as 16, while 11 coins
    // buy two units at the unrounded 10.35. The sixth unit costs 6.55, within 6.6 coins, and its
    // rounded price of 7 takes the balance to 0, not below.
    const struct {
        const char* Name;
        EditMultiplierMode Mode;
        int Units;
        double Coins;
        int UnitsAfter;
        double CoinsAfter;
    } cases[] = {
        {"exact coins", one, 1, 5, 2, 0},
        {"a coin short", one, 1, 4, 1, 4},
        {"ten", ten, 1, 100, 11, 31},
        {"ten or none", ten, 1, 50, 1, 50},
        {"to the milestone", max, 1, 100, 4, 84},
        {"part of the way", max, 1, 11, 3, 0.65},
        {"not even one", max, 1, 4, 1, 4},
        {"past the last milestone", max, 6, 100, 6, 100},
        {"a price rounded up leaves no debt", max, 5, 6.6, 6, 0},
    };
    const int& announced = Count(SlotEvents::UNITS_ADDED);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        // Filling the slot anew clears the units and bonuses that the row before left in it.
        SlotModel& slot = FillSlot(0, 1, true);
        slot.UnitNumberBonuses = {{0, 4, 1, 2}, {0, 6, 1, 2}};
        slot.NumUnits = row.Units;
        Model().SetSoftCurrency(row.Coins);
        Broadcast(SlotEvents::EDIT_MULTIPLIER_CHANGED, row.Mode);
        const int announcedBefore = announced;

        Economy().addUnit(0);
        EXPECT_EQ(slot.NumUnits, row.UnitsAfter);
        EXPECT_NEAR(Coins(), row.CoinsAfter, 1e-9);
        // A purchase is announced once however many units it adds, and a refused one not at all.
        EXPECT_EQ(announced - announcedBefore, row.UnitsAfter > row.Units ? 1 : 0);
    }
}

// The notice buys as the edit button does, in the mode in force.
TEST_F(PurchasesTest, TheAddUnitNoticeBuysLikeTheEditButton) {
    SlotModel& slot = FillSlot(0, 1, true);
    Model().SetSoftCurrency(100);
    Broadcast(SlotEvents::EDIT_MULTIPLIER_CHANGED, EditMultiplierMode::ten);

    GameController::Notify(Notices::ADD_UNIT, 0);
    EXPECT_EQ(slot.NumUnits, 11);
    EXPECT_NEAR(Coins(), 31, 1e-9);
}

TEST_F(PurchasesTest, EveryMilestoneCrossedAppliesOnceAndInOrder) {
    SlotModel& slot = FillSlot(0, 1, true);
    // Going from 1 to 11 units crosses 5 and 11, in that order although the table lists 11 first.
    // The unit at 1 was held already and 12 is not reached, so profit becomes 2 * 3 = 6.
    slot.UnitNumberBonuses = {{0, 1, 1, 7}, {0, 11, 0.5F, 3}, {0, 5, 1, 2}, {0, 12, 1, 5}};
    std::vector<int> reached;
    Economy().MilestoneReached.Add(
        Listener, [&reached](int, const auto& bonus) { reached.push_back(bonus.UnitsNumber); });
    Model().SetSoftCurrency(100);
    Broadcast(SlotEvents::EDIT_MULTIPLIER_CHANGED, EditMultiplierMode::ten);

    Economy().addUnit(0);
    EXPECT_EQ(reached, (std::vector{5, 11}));
    EXPECT_EQ(slot.UnitNumberProfitBonusMultiplier, 6);
    EXPECT_EQ(slot.UnitNumberTimeBonusMultiplier, 0.5F);
}

TEST_F(PurchasesTest, ASlotIsPaidForOnce) {
    const int& discovered = Count(AnalyticsEvents::UNIT_DISCOVERED);
    SlotModel& slot = Model().Slots[1];
    slot.ActivationCost = 60;
    Model().SetSoftCurrency(59);
    Broadcast(SlotEvents::ACTIVATE_SLOT, 1, 1);
    EXPECT_FALSE(slot.Active);

    Model().SetSoftCurrency(200);
    Broadcast(SlotEvents::ACTIVATE_SLOT, 1, 1);
    // The slot is active by now, so this second request takes no coins and does not replace animal
    // 1 with animal 10.
    Broadcast(SlotEvents::ACTIVATE_SLOT, 1, 10);
    EXPECT_TRUE(slot.Active);
    EXPECT_EQ(slot.AnimalId, 1);
    EXPECT_NEAR(Coins(), 140, 1e-9);
    EXPECT_EQ(Model().AnimalsDiscovered(), 1);
    EXPECT_EQ(discovered, 1);
}

TEST_F(PurchasesTest, TheFifthSixthAndNinthAnimalAreOccasions) {
    const int& prompts = Count(PopupEvents::SHOW_RATEUS_POPUP);
    const int& cars = Count(SlotEvents::PLAY_CAR_ANIMATION);
    const int& unlocks = Count(AnalyticsEvents::LOTTERY_UNLOCK);
    Model().IsTutorialPassed = false;
    Model().SetSoftCurrency(1e40);
    for (int count = 1; count <= GameRules::NumSlots; ++count) {
        Economy().activateSlot(count - 1, count - 1);
        Play.Wait(1.1);
        // The counts are running totals: 1, 0, 0 after the fifth slot and 1, 1, 1 after the ninth,
        // so a repeated event would show as a 2.
        EXPECT_EQ((std::vector{prompts, cars, unlocks}),
                  (std::vector<int>{count >= 5, count >= 6, count == 9}));
        EXPECT_EQ(Model().MostSlotsUnlocked, count);
    }
}
