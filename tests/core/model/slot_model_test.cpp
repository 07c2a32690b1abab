/*
 * Checks the figures a slot works out from its own fields and the model's bonuses: cycle time,
 * unit prices, payout and predicted income. FillSlot sets the plain figures, then the tests switch
 * bonuses on one after another, so later expectations build on those set earlier in the same test.
 */
#include "core/economy_test.h"

using SlotModelTest = EconomyTest;

TEST_F(SlotModelTest, CycleTimeTakesEveryMultiplierAndNeverReachesZero) {
    SlotModel& slot = FillSlot(0, 16, true);
    slot.TimeBonusMultiplier = 0.5F;
    slot.UnitNumberTimeBonusMultiplier = 0.5F;
    Model().ShortTimeBonusProfitTimeMultiplier = 0.5F;
    Model().AdditionalShortTermBonusMultiplier = 2;
    EXPECT_EQ(slot.ResultingProductionTime(), 4);

    Model().IsShortTermBonusActive = true;
    // The short-term bonus counts only while active. It multiplies the time by 0.5 and its
    // additional multiplier divides it: 4 * 0.5 / 2 = 1.
    EXPECT_EQ(slot.ResultingProductionTime(), 1);

    slot.TimeBonusMultiplier = 0;
    EXPECT_GT(slot.ResultingProductionTime(), 0);
}

TEST_F(SlotModelTest, PricesRiseWithEachUnitAndOnlySmallTotalsAreRounded) {
    SlotModel& slot = FillSlot(0, 1, true);
    Model().SetSoftCurrency(17);
    const UnitsPrice price = slot.UnitsCost(10);
    EXPECT_NEAR(price.Total.ToDouble(), 69, 1e-9);
    EXPECT_EQ(price.AffordableUnits, 3);
    // Three units cost 5 + 5.35 + 5.7245, and a fourth would pass 17 coins. This cost stays
    // unrounded, while the total of 69.08 became 69.
    EXPECT_NEAR(price.AffordableCost.ToDouble(), 16.0745, 1e-9);

    slot.UnitCostBonusMultiplier = 10;
    EXPECT_NEAR(slot.UnitsCost(10).Total.ToDouble(), 690.8224, 1e-4);
    EXPECT_EQ(slot.UnitsCost(10).AffordableUnits, 0);

    slot.NumUnits = 20001;
    // 50 * 1.07^20000 is about 10^589.4, far past what a double holds.
    EXPECT_EQ(slot.UnitsCost(1).Total.Exponent(), 589);

    Logged.ExpectError("Additional units number = 101");
    EXPECT_GT(slot.UnitsCost(101).Total, slot.UnitsCost(100).Total);
}

TEST_F(SlotModelTest, PayoutIsTheProductOfAllBonuses) {
    GameModel& model = Model();
    SlotModel& slot = FillSlot(0, 1, true);
    slot.ProfitShopBonusMultiplierBD = 2;
    slot.ProfitBonusMultiplier = 3;
    slot.UnitNumberProfitBonusMultiplier = 5;
    slot.NumUnits = 6;
    slot.NumUnitsBonus = 1;
    model.PermanentBonusMultiplier = 11;
    model.SetResetValue(600);  // 1200 percent
    model.FriendsInvitedNum = 25;
    // Apart from the 100, each factor is a different prime, so a lost or doubled one shows in the
    // ratio. The 7 is 6 units and 1 bonus unit, and the 13 is 1 plus 1200 percent.
    const double plain = 100.0 * 2 * 3 * 5 * 7 * 11 * 13 * 17 * 19;
    const auto payout = [&](bool useLTB, bool idle) {
        return slot.Payout(17, 19, useLTB, idle).ToDouble() / plain;
    };
    EXPECT_NEAR(payout(false, false), 1, 1e-12) << "friends count only when signed in";

    model.IdleIncomeBonusMultiplier = 3;
    // Idle income pays a tenth, here times the idle multiplier of 3.
    EXPECT_NEAR(payout(false, true), 0.3, 1e-7);

    model.LongTermBonusMultiplier = 2;
    model.AdditionalLongTermBoostMultiplier = 4;
    EXPECT_NEAR(payout(true, false), 8, 1e-12);

    model.IsFacebookLoggedIn = true;
    EXPECT_NEAR(payout(false, false), 1.5, 1e-12);
    model.IsFriendsBoostModifier = true;
    model.IslongTermBonusActive = true;
    // The modifier doubles the friends' bonus from 0.5 to 1, a factor of 2. An active long-term
    // bonus applies its 2 * 4 even when the caller does not ask for it.
    EXPECT_NEAR(payout(false, false), 16, 1e-12);
}

TEST_F(SlotModelTest, PredictionCountsPartsOfCyclesAndIdleSpeedOnlyAutomatedSlots) {
    const TimeSpan period = TimeSpan::FromSeconds(5);
    const SlotModel& automated = FillSlot(0, 2, true);
    SlotModel& manual = FillSlot(1, 2, false);
    manual.SoftValue = 7e9;
    Model().IslongTermBonusActive = true;
    Model().LongTermBonusMultiplier = 2;

    // Five seconds hold 2.5 cycles of 100 coins; the unfinished cycle counts in proportion.
    EXPECT_NEAR(automated.PredictCoinsProduction(period, false, false).ToDouble(), 250, 1e-9);
    EXPECT_EQ(manual.PredictCoinsProduction(period, true, true), manual.SoftValue);
    EXPECT_EQ(Model().Slots[2].PredictCoinsProduction(period, true, true), Big::BigDouble::ZERO);
    // Fits coins per minute: 50 a second * 60 * the idle tenth * the long-term 2. The manual slot
    // adds nothing.
    EXPECT_NEAR(Model().IdleIncomeSpeed().ToDouble(), 600, 1e-9);
}
