/*
 * Follows the clock that skips time in exchange for an ad, from the tap on it through its popup to
 * the reward and the cooldown, and then the pill that shows the idle income. The fixture starts
 * from a save with one automated slot, so a skip has a production to multiply. Tests then change
 * the tutorial step, the ads or the network and watch the clock and its popup answer.
 */
#include "core/numbers/big_string.h"
#include "engine/scene/game_object.h"
#include "play/game_test.h"
#include "sandbox/sandbox.h"
#include "support/saves.h"

// A home whose first slot works by itself.
class WallClockTest : public GameTest {
protected:
    WallClockTest() {
        // The save has to be in place before Start, which loads it.
        InstallSave(
            SavePastTutorial({{.NumUnits = 50, .IsActive = true, .IsAutomated = true, .AnimalId = 0}}));
        Start();
        DismissPopups();
        Model().CurrentTutorialStep = TutorialSteps::Gacha_PackageItem;
    }
};

TEST_F(WallClockTest, AnAdSkipsAQuarterOfAnHourAndThenItCoolsDown) {
    const SlotModel& slot = Model().Slots[0];
    // 900 seconds are the quarter of an hour. The forecast is made before the skip, and the 5%
    // allowed below leave room for what the slot earns while the test waits.
    const double quarter = slot.PredictCoinsProduction(TimeSpan::FromSeconds(900), false, false).ToDouble();
    Tap("Clock");
    Tap("TimeSkipPopup/Submit");
    ASSERT_TRUE(SeesSoon("TimeRewindIndicator", 8));
    EXPECT_NEAR(slot.SoftValue.ToDouble(), quarter, quarter * 0.05);
    EXPECT_TRUE(IsGoneSoon("TimeRewindIndicator"));

    // Cooling down it rests, grey with its hint, which tells what a later tap will give.
    const GameObject& clock = *Find("Clock")->Object;
    EXPECT_TRUE(clock.Grey);
    EXPECT_TRUE(Sees("Clock/ObjectHint"));
    Tap("Clock");
    ASSERT_TRUE(SeesSoon("Countdown"));
    Wait(1);
    EXPECT_FALSE(CanTap("TimeSkipPopup/Submit"));
    // The longest the cooldown can last, after which the open popup must offer the skip again by
    // itself.
    Wait(GameRules::TimeRewindRewardedMaxTime);
    EXPECT_TRUE(CanTap("TimeSkipPopup/Submit"));
    Tap("TimeSkipPopup/Close");
    Wait(0.5);
    EXPECT_FALSE(clock.Grey);
}

TEST_F(WallClockTest, ItWaitsForItsTutorialStepWhichNeedsNoAd) {
    // With no network serving ads, the skip further down can succeed only if it asks for none.
    Sandbox().ServeAdsOnlyFrom(AdNetwork::None);
    Model().CurrentTutorialStep = TutorialSteps::Get20KCoins;
    TapOver("Clock");
    EXPECT_FALSE(SeesSoon("TimeSkipPopup/Submit", 0.5) || Sees("Clock/ObjectHint"));

    Model().CurrentTutorialStep = TutorialSteps::TimeSkip;
    EXPECT_TRUE(SeesSoon("Clock/ObjectHint"));
    Tap("Clock");
    EXPECT_EQ(TextOf("TimeSkipPopup/Submit"), "Skip ahead");
    Tap("TimeSkipPopup/Submit");
    // A skip without an ad starts no cooldown.
    EXPECT_FALSE(Model().IsTimeRewindRewardedActive);
}

TEST_F(WallClockTest, OfflineItSaysThatThereIsNoConnection) {
    Network(false);
    Tap("Clock");
    ASSERT_TRUE(SeesSoon("TimeSkipPopup/Submit"));
    EXPECT_EQ(TextOf("TimeSkipPopup/Submit"), "No connection");
    EXPECT_FALSE(CanTap("TimeSkipPopup/Submit"));

    Network(true);
    // The popup stays open throughout: its button has to recover without being opened anew.
    ASSERT_TRUE(WaitUntil([this] { return CanTap("TimeSkipPopup/Submit"); }, 60));
    EXPECT_EQ(TextOf("TimeSkipPopup/Submit"), "Skip ahead");
    EXPECT_FALSE(Sees("TimeSkipPopup/NoAd"));
}

TEST_F(WallClockTest, ItCannotBeTappedThroughTheShop) {
    Tap("ShopButton");
    Wait(1);
    TapOver("Clock");
    EXPECT_FALSE(SeesSoon("TimeSkipPopup/Submit", 0.5));
}

TEST_F(WallClockTest, TheIdleIncomePillOpensAListOfTheBonusesInForce) {
    Model().IsSubscriptionActive = true;
    Frame();
    EXPECT_EQ(TextOf("IdleIncomeSpeed"), Big::BigString::ToString(Model().IdleIncomeSpeed()) + "/min");
    Tap("IdleIncomeSpeed");
    ASSERT_TRUE(SeesSoon("Bonuses/Subscription"));
    EXPECT_EQ(TextOf("Bonuses/Subscription/Value"), "2X");
    // Bonuses that are not in force are left out of the list, not shown as idle.
    EXPECT_FALSE(Sees("Bonuses/LongTermBoost") || Sees("Bonuses/IdleIncomeBonus"));
}
