/*
 * Plays a prestige from the reset button to the new run: the limousine comes, every animal is sent
 * away, the result popup offers the hearts plainly or doubled by an ad, and the run starts afresh.
 * The fixture prepares the save and remembers the expected hearts, and its helpers walk through
 * the stages in that order. Other tests disturb a stage with popups, edit mode or unlucky ads and
 * check that the prestige can still be finished.
 */
#include <string>

#include "core/numbers/big_string.h"
#include "play/game_test.h"
#include "sandbox/sandbox.h"
#include "shell/main_view/game_view.h"
#include "support/saves.h"

// A home with six animals and a rich run behind it.
class PrestigeTest : public GameTest {
protected:
    static constexpr int ANIMALS = 6;

    PrestigeTest() {
        GameState save = SavePastTutorial();
        save.SoftValueOverall = 1e13;
        save.SoftValue = 5000;
        for (int id = 0; id < ANIMALS; ++id)
            save.Slots.push_back({.NumUnits = 7, .IsActive = true, .AnimalId = id});
        // The save has to be in place before the game starts, since starting loads it.
        InstallSave(save);
        Start();
        DismissPopups();
        // With one ad source left, the result forced on it decides how each ad in these tests
        // ends.
        Sandbox().ServeAdsOnlyFrom(AdNetwork::Engine);
        // Taken before any prestige begins, because the income is worked out from the run that the
        // prestige wipes out.
        Hearts = Model().CurrentResetCurrencyIncome().ToDouble();
    }

    void Begin() {
        Tap("ResetButton");
        Tap("ResetSubmitButton");
        // Slots are tapped next, so this waits until the game is ready for it. A failed assertion
        // in a helper leaves only the helper, and the test itself goes on.
        ASSERT_TRUE(WaitUntil([this] { return Model().IsResetReady; }));
    }

    // The range excludes its end, so 0 to 5 leaves the sixth animal at home. Each departure is
    // awaited before the next tap.
    void SendAway(int from = 0, int to = ANIMALS) {
        for (int id = from; id < to; ++id) {
            Tap("Slot_" + std::to_string(id));
            ASSERT_TRUE(WaitUntil([this, id] { return Model().Slots[id].IsReset; })) << id;
        }
    }

    void AwaitNewRun() {
        ASSERT_TRUE(SeesSoon("ResetBonusPopup/Title", 10));
        ASSERT_TRUE(IsGoneSoon("ResetBonusPopup/Title"));
    }

    double Hearts = 0;
};

TEST_F(PrestigeTest, APlainOnePaysTheHeartsOnceAndLeadsToAPlayableRun) {
    ASSERT_GT(Hearts, 1);
    // Leftovers of the old run, planted here so that the checks below can tell whether the new run
    // clears them.
    Model().UsedShopBonusItems = {1};
    Model().Slots[2].ProfitShopBonusMultiplierBD = 9;
    Begin();
    EXPECT_TRUE(Sees("Limousine"));
    SendAway(0, ANIMALS - 1);
    // One animal is still at home, so the popup must not appear within a second.
    EXPECT_FALSE(SeesSoon("StartResetPopUp/Submit", 1));
    SendAway(ANIMALS - 1);
    Tap("StartResetPopUp/Submit");
    SendEvent("reset.complete");

    ASSERT_TRUE(SeesSoon("ResetBonusPopup/Bonus"));
    EXPECT_EQ(TextOf("ResetBonusPopup/Title"), "Happy trip no. 1");
    // Each heart is worth 2% of income, so the text shows twice the number of hearts.
    EXPECT_EQ(TextOf("ResetBonusPopup/Bonus"), Big::BigString::ToString(Hearts * 2) + "%");
    AwaitNewRun();
    EXPECT_DOUBLE_EQ(Model().ResetValue().ToDouble(), Hearts);
    EXPECT_TRUE(Model().SoftCurrency().IsZero() && Model().SoftValueOverall.IsZero());
    EXPECT_TRUE(Model().UsedShopBonusItems.empty());
    EXPECT_EQ(Model().CountActiveSlots(), 0);
    EXPECT_EQ(Model().Slots[2].NumUnits, 1);
    EXPECT_EQ(Model().Slots[2].ProfitShopBonusMultiplierBD, 1);
    // The next free prestige is a day away, 86400 seconds, less the few that have passed since.
    EXPECT_NEAR(Model().NextResetTime, 86400, 10);
    EXPECT_FALSE(Sees("Limousine") || CanTap("ResetButton"));

    Tap("Slot_0");
    // Either outcome proves that the slot answers to a tap.
    EXPECT_TRUE(WaitUntil([this] { return Model().Slots[0].Active || Model().IsPopupDisplayed; }));
}

TEST_F(PrestigeTest, TheResultComesBackUntilTheHeartsAreTaken) {
    Begin();
    SendAway();

    Sandbox().EngineAds.Source.ForcedResult = AdResult::Skipped;
    Tap("Double");
    Wait(1);

    Sandbox().EngineAds.Source.ForcedResult = AdResult::Failed;
    Tap("Double");
    Tap("SomethingWentWrongPopUp/Submit");

    ASSERT_TRUE(SeesSoon("Double"));
    // Closing the popups by force must not lose the result: the hearts are still unpaid, and the
    // doubling can be tapped again.
    GameModel::View().RemoveAllPopups();
    EXPECT_TRUE(Model().ResetValue().IsZero());

    Sandbox().EngineAds.Source.ForcedResult.reset();
    Tap("Double");
    AwaitNewRun();
    EXPECT_DOUBLE_EQ(Model().ResetValue().ToDouble(), 2 * Hearts);
    // The doubling belongs to this one payment, so the multiplier has to be back at 1 for the next
    // prestige.
    EXPECT_EQ(Model().ResetCurrencyAdsIncomeMultiplier, 1);
}

TEST_F(PrestigeTest, APopupDuringTheDepartureLeavesTheOtherAnimalsToBeSentAway) {
    Begin();
    SendAway(0, 2);
    Tap("Slot_2");  // it is in mid-air as the popup opens
    SendEvent("give.feedback");
    Tap("GiveFeedbackPopup/Close");
    Wait(1);

    // Animal 2 may or may not have left when the popup opened, so the rest begins with it or with
    // the one after.
    SendAway(Model().Slots[2].IsReset ? 3 : 2);
    EXPECT_TRUE(SeesSoon("StartResetPopUp/Submit"));
}

// Its ad was begun before the limousine came, and its reward arrives in the middle of the prestige.
TEST_F(PrestigeTest, ACandyRainBegunDuringItLeavesNothingBehindOnTheNewRun) {
    Model().ShortTermBonusDuration = 0;
    Begin();
    // Stands for the reward of the ad arriving now, while the animals are still waiting to be sent
    // away.
    SendEvent("activate.short.term.bonus.ads.free");
    Wait(1);
    EXPECT_FALSE(Sees("CandyRain"));
    SendAway();
    Tap("StartResetPopUp/Submit");
    SendEvent("reset.complete");
    AwaitNewRun();
    EXPECT_FALSE(Sees("CandyRain"));
    EXPECT_FALSE(Model().IsShortTermBonusActive);
}

// Its ad was begun before the player turned to edit mode, whose button the prestige hides.
TEST_F(PrestigeTest, OneBegunInEditModeStillLetsTheAnimalsBeSentAway) {
    SendEvent("edit.mode.open");
    ASSERT_TRUE(SeesSoon("EditSlot_0"));
    SendEvent("activate.reset.mode");
    ASSERT_TRUE(WaitUntil([this] { return Model().IsResetReady; }));
    SendAway();
    EXPECT_TRUE(SeesSoon("StartResetPopUp/Submit"));
    EXPECT_FALSE(Model().IsEditModeActive);
}

// The edit button slides away as the prestige begins, and a press on its way out must not open edit mode,
// whose buttons would cover the animals that are to be sent away.
TEST_F(PrestigeTest, TheEditButtonOnItsWayOutOpensNothing) {
    Model().CurrentTutorialStep = TUTORIAL_STEPS.back();
    ASSERT_TRUE(SeesSoon("EditButton"));
    SendEvent("activate.reset.mode");
    // Comes straight after the event with no wait between, to catch the button while it is still
    // sliding.
    TapOver("EditButton");
    Wait(1);
    EXPECT_FALSE(Model().IsEditModeActive);
    ASSERT_TRUE(WaitUntil([this] { return Model().IsResetReady; }));
    SendAway();
    EXPECT_TRUE(SeesSoon("StartResetPopUp/Submit"));
}

TEST_F(PrestigeTest, ASecondOneWithinADayTakesAnAd) {
    Model().CurrentResetNumber = 1;
    // Two hours still remain of the day's wait, so the popup shows a countdown and an ad button in
    // place of the free one.
    Model().NextResetTime = 7200;
    Sandbox().EngineAds.Source.ForcedResult = AdResult::Skipped;
    Tap("ResetButton");
    ASSERT_TRUE(SeesSoon("TimeCounter"));
    EXPECT_FALSE(Sees("ResetSubmitButton"));
    Tap("ResetPopUp/Submit");
    Wait(2);
    EXPECT_FALSE(Model().IsResetSlotsModeActive);

    Sandbox().EngineAds.Source.ForcedResult.reset();
    Tap("ResetButton");
    Tap("ResetPopUp/Submit");
    EXPECT_TRUE(WaitUntil([this] { return Model().IsResetSlotsModeActive; }));
}

TEST_F(PrestigeTest, TheHintRoundsAHalfPercentToTheEvenNeighbour) {
    Model().SetResetValue(10);
    Model().AdditionalResetBonusPercent = 0.5;
    Tap("ResetCurrency");
    ASSERT_TRUE(SeesSoon("EachHeart"));
    // Each heart gives 2% plus 0.5%, and 2.5 rounds to the even 2. The total is formed before
    // rounding, 10 times 2.5 being 25, where the rounded value would give 20.
    EXPECT_EQ(TextOf("EachHeart/Value"), "2%");
    EXPECT_EQ(TextOf("AllHearts/Value"), "25%");
}
