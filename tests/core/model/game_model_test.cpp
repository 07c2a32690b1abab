/*
 * Checks the rules that the model itself keeps: which changes it announces, how it compares and
 * spends coins, its level, prestige and interstitial formulas, and what SetData builds or repairs.
 * Tests of formulas write their own figures into the started model; tests of SetData hand it
 * tables, edited or as they were read.
 */
#include <cmath>
#include <vector>

#include "core/balance/communicator.h"
#include "core/economy_test.h"
#include "core/events/game_events.h"

class GameModelTest : public EconomyTest {
protected:
    // Returns the tables by value, so a test can edit its copy before passing it to SetData.
    BalanceTables Tables() { return Communicator::GetInfo(Play.Host().Platform().Resources); }
};

TEST_F(GameModelTest, AnnouncesOnlyGains) {
    std::vector<Currencies> grown;
    Model().CurrencyGrew.Add(Listener, [&grown](Currencies currency) { grown.push_back(currency); });
    const int& xpAdded = Count(GameEvents::XP_ADDED);

    // The first 5 is a gain, the second changes nothing and 2 is a loss, so each amount is
    // announced in the first round only.
    for (const double amount : {5, 5, 2}) {
        Model().SetSoftCurrency(amount);
        Model().SetHardValue(amount);
        Model().SetResetValue(amount);
        Model().SetPlayerXP(amount);
    }
    EXPECT_EQ(grown, (std::vector{Currencies::Soft, Currencies::Hard, Currencies::Reset}));
    EXPECT_EQ(xpAdded, 1);
}

TEST_F(GameModelTest, CoinsGatheredOneByOnePayAnEqualPriceToTheLastCrumb) {
    Big::BigDouble gathered;
    for (int coins = 1; coins <= 2000; ++coins) {
        gathered += 1;
        Model().SetSoftCurrency(gathered);
        // Adding 1 again and again to a decimal mantissa gathers rounding errors, so the
        // comparison must forgive a tiny shortfall, yet not as much as 0.01 in 2000. Spending must
        // then leave exactly zero, neither a crumb nor a debt.
        ASSERT_TRUE(Model().HasCoins(coins)) << coins;
        ASSERT_FALSE(Model().HasCoins(coins + 0.01)) << coins;
        Model().SpendCoins(coins);
        ASSERT_EQ(Model().SoftCurrency(), Big::BigDouble::ZERO) << coins;
    }
}

TEST_F(GameModelTest, LevelsGoOnPastTheTable) {
    Model().PlayerRanks = {{1, "a", 10}, {2, "b", 20}, {3, "c", 40}};
    EXPECT_EQ(Model().GetLevelXP(0), 0);
    EXPECT_EQ(Model().GetLevelXP(2), 30);
    // The table gives 10 + 20 + 40 = 70, and each level past it adds its own number: 70 + 4 + 5 =
    // 79. For level n the total grows as n * n / 2, hence 8e18 below.
    EXPECT_EQ(Model().GetLevelXP(5), 79);
    EXPECT_NEAR(Model().GetLevelXP(4'000'000'000), 8e18, 1e10);
    EXPECT_EQ(Model().RankOfLevel(3), "c");
    // Past the last rank the names start again from the first.
    EXPECT_EQ(Model().RankOfLevel(4), "a");
}

TEST_F(GameModelTest, PrestigePayoutFollowsTheCurve) {
    Model().ResetCurrencyProgression = {.Exp = 0.5, .DenominatorExp = 10.9, .Intersect = 10.9F};
    EXPECT_NEAR(Model().CurrentResetCurrencyIncome().ToDouble(), 7, 1e-6);

    Model().SoftValueOverall = 4e12;
    Model().ResetCurrencyAdsIncomeMultiplier = 2;
    Model().ResetMultiplier = 3;
    // The fractions of 10.9 are dropped: (4e12 / 10^10)^0.5 = 20, and the intersect adds 10. The
    // two multipliers give 2 * 3 = 6. With no earnings only the intersect is left, which is the 7
    // above.
    EXPECT_NEAR(Model().CurrentResetCurrencyIncome().ToDouble(), (1337 * 20 + 10) * 0.7 * 6, 0.01);
}

TEST_F(GameModelTest, InterstitialsSpareNewAndPayingPlayers) {
    const struct {
        int Launches, Resets, Counter;
        // Rows two and four differ only in the counter: 6 allows the popup and 4 does not. In row
        // three a single reset makes up for too few launches.
        bool Paying, Enabled;
    } cases[] = {{2, 0, 0, false, false},
                 {3, 0, 6, false, true},
                 {1, 1, 3, false, true},
                 {3, 0, 4, false, false},
                 {3, 1, 0, true, false}};
    for (const auto& row : cases) {
        Model().NumApplicationLaunches = row.Launches;
        Model().CurrentResetNumber = row.Resets;
        Model().InterstitialsPopupCounter = row.Counter;
        Model().IsPayingUser = row.Paying;
        // The row is taken by reference, so the pointer difference is its index in the table.
        EXPECT_EQ(Model().IsInterstitialsEnabled(), row.Enabled) << &row - cases;
    }
}

TEST_F(GameModelTest, BuildsTheShopAfreshFromRowsAndProgressions) {
    BalanceTables tables = Tables();
    tables.ShopBonuses = {{.Id = 2, .Type = "profits", .SoftCost = 1e6, .ResetCost = 9},
                          {.Id = 1, .Type = "profits", .HardCost = 5}};
    tables.SoftShopProgression = {
        {.SlotId = 4, .Base = 2.5, .PowerStart = 3, .PowerStep = 1.5, .BonusMultiplier = 3}};
    tables.ResetShopProgression = {{.Base = 1, .PowerStep = 1, .BonusMultiplier = 2}};
    Model().SetData(tables);

    std::vector<std::pair<int, std::int64_t>> cheapest;
    for (int place = 0; place < 5; ++place) {
        const ShopBonusesData& item = *Model().SoftCurrencyItemList().at(place);
        cheapest.emplace_back(item.Id, item.BigSoftCost.Exponent());
    }
    // Generated items take ids from 3 on and cost 2.5 * 10^(3 + 1.5 * n), n counting from 1:
    // 7.9e4, 2.5e6, 7.9e7, 2.5e9. Item 2 from the rows costs 1e6 and so sorts between the first
    // two.
    EXPECT_EQ(cheapest, (decltype(cheapest){{3, 4}, {2, 6}, {4, 6}, {5, 7}, {6, 9}}));
    // A hundred generated items and row 2, which has both a soft and a reset cost; row 1 has
    // neither and is in neither list.
    EXPECT_EQ(Model().SoftCurrencyItemList().size(), 101U);
    EXPECT_EQ(Model().ResetCurrencyItemList().size(), 101U);
    EXPECT_EQ(Model().FindShopItem(102)->SlotId, 4U);
    EXPECT_EQ(Model().FindShopItem(102)->ProfitMultiplier, 3);

    Model().UsedShopBonusItems = {1, 3, -7, 9999};
    // Ids that match no item are passed over, and items 1 and 3 have no reset cost.
    EXPECT_FALSE(Model().IsFirstResetItemBought());
    Model().UsedShopBonusItems.push_back(2);
    EXPECT_TRUE(Model().IsFirstResetItemBought());
}

TEST_F(GameModelTest, LoadingRepairsAmountsAndLeavesTheShopStep) {
    Model().SetSoftCurrency({NAN, 12});
    Model().SetResetValue(-40);
    Model().CurrentTutorialStep = TutorialSteps::ShopTimeSkip_TimeSkip;
    Model().UsedHotOffers = {1};
    Model().SetData(Tables());

    // An amount that is not a number keeps its exponent and gets the mantissa 1; a negative one
    // loses its sign.
    EXPECT_EQ(Model().SoftCurrency(), Big::BigDouble(1, 12));
    EXPECT_EQ(Model().ResetValue(), Big::BigDouble(40));
    EXPECT_EQ(Model().CurrentTutorialStep, TutorialSteps::ShopTimeSkip_HardTab);
    EXPECT_TRUE(Model().HotOffers[1].IsUsed);
}
