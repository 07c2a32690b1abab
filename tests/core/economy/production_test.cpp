/*
 * Checks what slots produce frame by frame and when they catch up on a longer time at once.
 * FillSlot sets a slot's cycle, which is worth 100 coins here. Play.Wait runs the ordinary frames,
 * while CatchUp sends the whole span in a single notice, at the full or the idle rate.
 */
#include "core/economy_test.h"
#include "core/events/notices.h"

class ProductionTest : public EconomyTest {
protected:
    static void CatchUp(double seconds, bool idle = false) {
        GameController::Notify(Notices::UPDATE_SLOTS_PROGRESS, TimeSpan::FromSeconds(seconds), idle);
    }
};

TEST_F(ProductionTest, ManualSlotsWaitAndNoneFinishesTwoCyclesInAFrame) {
    const SlotModel& automated = FillSlot(0, 0.99, true);
    const SlotModel& manual = FillSlot(1, 0.99, false);
    const SlotModel& instant = FillSlot(2, 1e-4, true);
    // Three cycles of 0.99 seconds fit in and pay 300. The manual slot stops at its first batch
    // until someone collects it. The instant one could finish many cycles in a frame but gets one
    // for each of the 210 frames.
    Play.Wait(3.5);
    EXPECT_NEAR(automated.SoftValue.ToDouble(), 300, 1e-6);
    EXPECT_NEAR(manual.SoftValue.ToDouble(), 100, 1e-6);
    EXPECT_EQ(manual.CurrentTime, 0);
    EXPECT_NEAR(instant.SoftValue.ToDouble(), 210 * 100, 1e-6);
}

TEST_F(ProductionTest, TheLastRungThatTheCardsReachMultipliesTheIncome) {
    const SlotModel& slot = FillSlot(0, 1, true);
    auto& ladder = Model().GachaBonusSettings;
    ladder.resize(4, ladder.back());
    // 25 cards reach the rungs at 0, 20 and 5. The last of these in the table's order counts, not
    // the highest or the best, so the income is multiplied by 1.5 and not by 3.
    const std::pair<int, float> rungs[] = {{0, 1}, {20, 3}, {5, 1.5F}, {99, 9}};
    for (int i = 0; i < 4; ++i)
        std::tie(ladder[i].CardsNumber, ladder[i].SoftCurrencyProfitMultiplier) = rungs[i];
    Model().AnimalsSettings[0].NumCards = 25;
    CatchUp(1);
    EXPECT_NEAR(slot.SoftValue.ToDouble(), 150, 1e-6);
    EXPECT_EQ(Model().AnimalsSettings[0].ProfitBonusMultiplier, 1.5F);
}

TEST_F(ProductionTest, AChargeDoublesTheSpeedForTwentySeconds) {
    const SlotModel& slot = FillSlot(0, 1000, true);
    // Five touches of 0.2 make a full charge.
    for (int touch = 0; touch < 5; ++touch) Economy().collectSoftCurrency(0);
    Play.Wait(19.9);
    EXPECT_TRUE(slot.IsCharged);
    Play.Wait(5.1);
    EXPECT_FALSE(slot.IsCharged);
    EXPECT_EQ(slot.CurrentChargeLevel, 0);
    // 25 seconds have passed, and 20 of them counted twice.
    EXPECT_NEAR(slot.CurrentTime, 45, 0.1);
}

TEST_F(ProductionTest, AnEmptySlotIsLockedUntilTheCoinsReachItsCost) {
    const SlotModel& slot = Model().Slots[1];
    // One coin short keeps the slot locked, and the exact cost unlocks it.
    Model().SetSoftCurrency(slot.ActivationCost - 1);
    Play.Frame();
    EXPECT_TRUE(slot.Locked);
    Model().SetSoftCurrency(slot.ActivationCost);
    Play.Frame();
    EXPECT_FALSE(slot.Locked);
}

TEST_F(ProductionTest, CatchesUpWholeCycles) {
    // Whole cycles are counted from the time away alone: 105 seconds pay 10 cycles, and the 5 left
    // over only bring the one in progress from 5 to its end. When the bonus runs out, 100 seconds
    // hold 14 cycles of 7, and the bonus covers 4 of them in its 30 seconds, so 18 times 100 is
    // due. A manual slot makes one batch at most, doubled only if the bonus lasts the whole time
    // away.
    const struct {
        const char* Name;
        bool Automated;
        double Cycle, Progress, Waiting, BonusLeft, Away;
        bool Idle;
        double Coins, ProgressAfter;
    } cases[] = {
        {"too short", true, 10, 2, 0, 0, 3, false, 0, 5},
        {"the cycle in progress is not paid", true, 10, 5, 0, 0, 105, false, 1000, 0},
        {"idle rate", true, 10, 0, 50, 0, 100, true, 150, 0},
        {"bonus throughout", true, 7, 0, 0, 500, 100, false, 2800, 2},
        {"bonus runs out", true, 7, 0, 0, 30, 100, false, 1800, 2},
        {"more cycles than 64 bits hold", true, 0x1p-60, 0, 0, 0, 0x1p25, false, 0x1p85 * 100, 0},
        {"manual, one batch", false, 10, 4, 0, 30, 1000, false, 100, 0},
        {"manual, bonus throughout", false, 10, 4, 0, 30, 30, false, 200, 0},
        {"manual, too short", false, 10, 4, 0, 0, 3, false, 0, 7},
        {"manual, batch waiting", false, 10, 0, 50, 0, 1000, false, 50, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        SlotModel& slot = FillSlot(0, row.Cycle, row.Automated);
        slot.CurrentTime = row.Progress;
        slot.SoftValue = row.Waiting;
        Model().LongTermBonusDuration = row.BonusLeft;
        // The multiplier is 2 in every row, so a bonus with no time left must not apply it.
        Model().LongTermBonusMultiplier = 2;
        CatchUp(row.Away, row.Idle);
        // The tolerance grows with the amount, so a row that expects no coins must get exactly 0.
        EXPECT_NEAR(slot.SoftValue.ToDouble(), row.Coins, row.Coins * 1e-12);
        EXPECT_EQ(slot.CurrentTime, row.ProgressAfter);
    }
}
