/*
 * Plays the jukebox, the candy rain and the welcome-back popup through taps on the running game,
 * then compares the screen, the music and the model with worked numbers. Durations, multipliers
 * and waiting coins are written straight into the model, so that hours pass in seconds. The
 * fixture's almost idle pets keep the waiting coins at the values a test sets. Ads finish unless a
 * test changes their source or result. StartCandyRain comes before RunOutCandyRain, which leaves
 * the finish popup for the test to answer.
 */
#include <set>

#include "core/controller/game_controller.h"
#include "core/economy/slot_controller.h"
#include "engine/motion/animator.h"
#include "features/bonuses/jukebox/juke_box_animations_view.h"
#include "platform/time/uptime_clock.h"
#include "play/bonus_test.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_container_view.h"
#include "support/own_pages.h"

namespace {

using JukeboxTest = BonusTest;
using CandyRainTest = BonusTest;
using DailyDoubleTest = BonusTest;

// Of a release with its own store page.
class RatingTest : public BonusTest {
protected:
    // The accounts have to be set before the base SetUp, because that one launches the game.
    void SetUp() override {
        Options.Accounts = WithOwnPages();
        BonusTest::SetUp();
    }
};

// The start gives 4 hours and an extension 2 more: 4, then 6, then 7 instead of 8, because the
// maximum cuts the second extension short.
TEST_F(JukeboxTest, StartsExtendsUpToTheMaximumAndRunsOut) {
    GameModel& model = Model();
    model.GuarantiedPackageFromAnyBoost = true;
    model.AdditionalLongTermBoostMultiplier = 1.5F;
    model.StartLongTermBonusDuration = 4 * HOUR;
    model.AdditionalLongTermBonusDuration = 2 * HOUR;
    model.MaxLongTermBonusDuration = 7 * HOUR;

    Tap("LongTermBonusButton");
    Tap("LTBStartPopUp/Submit");
    // The popup returns after each ad. The first two rounds buy an extension and the third only
    // closes it, so there are three boosts in all and three packages below. The 30 seconds of
    // tolerance cover the time that passes during ads and popups.
    for (const double hours : {4, 6, 7}) {
        ASSERT_TRUE(SeesSoon("LTBExtendPopUp"));
        EXPECT_NEAR(model.LongTermBonusDuration, hours * HOUR, 30);
        Tap(hours < 7 ? "LTBExtendPopUp/Submit" : "LTBExtendPopUp/Close");
    }
    Wait(1);
    EXPECT_EQ(model.GachaPackages, 3);
    EXPECT_EQ(TextOf("LongTermBonusCounter/Multiplier"), "3X");
    EXPECT_TRUE(Sees("Jukebox"));
    EXPECT_FALSE(Sees("LongTermBonusButton"));
    EXPECT_TRUE(Music().starts_with(Music::JUKEBOX));
    // The jukebox's tune is only an opening: the main music returns within 20 seconds while the
    // bonus still runs.
    EXPECT_TRUE(WaitUntil([] { return Music() == Music::MAIN; }, 20));

    model.LongTermBonusDuration = 1;
    EXPECT_TRUE(SeesSoon("LongTermBonusButton"));
    EXPECT_EQ(model.LongTermBonusMultiplier, 1);
}

// With no ads to serve, the button is hidden in normal play, shown but locked in an earlier
// lesson, and usable in its own lesson, where the bonus starts without an ad.
TEST_F(JukeboxTest, IsFreeOnlyInItsLessonAndIsStillThereAfterARestart) {
    Ads().IsEmpty = true;
    EXPECT_TRUE(IsGoneSoon("LongTermBonusButton"));
    TeachStep(TutorialSteps::Get20KCoins);
    ASSERT_TRUE(SeesSoon("LongTermBonusButton"));
    // Gives the button time to settle, so that the refusal below is not just that of a button
    // which has only now appeared.
    Wait(1);
    EXPECT_FALSE(CanTap("LongTermBonusButton"));

    TeachStep(TutorialSteps::LongTimeBonus);
    Tap("LongTermBonusButton");
    Tap("LTBStartPopUp/Submit");
    EXPECT_TRUE(Model().IslongTermBonusActive);
    EXPECT_TRUE(Model().IsLTBPopUpFirstOpened);

    // Quitting first makes this an orderly end and not a crash. The bonus must then outlast the
    // hour away.
    Quit();
    Restart(HOUR);
    DismissPopups();
    EXPECT_TRUE(Sees("Jukebox"));
}

// The game only shows this popup on a system whose notifications need a permission.
TEST_F(JukeboxTest, EitherAnswerToTheReminderOfferBringsInTheJukebox) {
    for (const char* answer : {"LTBNotifyPopUp/Submit", "LTBNotifyPopUp/Close"}) {
        // Hidden by hand for both answers, so that seeing the jukebox afterwards can only be the
        // answer's doing.
        GameView::View().JukeboxGO->SetActive(false);
        GameView::View().PopUpContainerView->ShowPopup("LTBNotifyPopUp", {}, {});
        Tap(answer);
        EXPECT_TRUE(SeesSoon("Jukebox")) << answer;
    }
}

// After each tap the animation must have left the state of the previous trick. The state it is in
// now becomes the last one, and thirty taps give all four tricks a chance to turn up.
TEST_F(JukeboxTest, NeverRepeatsATrick) {
    Tap("LongTermBonusButton");
    Tap("LTBStartPopUp/Submit");
    Tap("LTBExtendPopUp/Close");

    std::string last;
    std::set<std::string> seen;
    for (int tap = 0; tap < 30; ++tap) {
        Tap("Jukebox");
        ASSERT_FALSE(GameView::View().Jukebox->Motion->IsIn(last));
        for (const char* trick : {"Tap1", "Tap2", "Tap3", "Tap4"}) {
            if (GameView::View().Jukebox->Motion->IsIn(trick)) seen.insert(last = trick);
        }
    }
    EXPECT_EQ(seen.size(), 4U);
}

// The extra multiplier of 2 comes on top of the usual doubling seen in the next test, so 100
// waiting coins become 400, of which 300 were added.
TEST_F(CandyRainTest, MultipliesWhatWaitsAndTakesBackWhatWasNotCollected) {
    Model().AdditionalShortTermBonusMultiplier = 2;
    Model().Slots[0].SoftValue = Model().Slots[1].SoftValue = 100;
    StartCandyRain();
    EXPECT_EQ(TextOf("CandyRainHint/TimeCounter"), "30 s");
    EXPECT_EQ(Music(), Music::SHORT_TERM_BONUS);
    EXPECT_FALSE(Sees("SoftCurrency"));
    Wait(3);  // for the next ad
    EXPECT_TRUE(Sees("LongTermBonusButton")) << "the jukebox's corner stays";

    // Multiplying again would raise the 400 further.
    SendEvent("activate.short.term.bonus.ads.free");
    EXPECT_EQ(Waiting(0), 400) << "a second start changes nothing";
    EXPECT_FALSE(Sees("SoftCurrency"));

    // Slot 1 is collected, so nothing is taken back from it and the 70 that arrive later stay.
    // Slot 0 is not: 400 + 50 - 300 leaves 150, which keeps both the original 100 and the 50
    // earned meanwhile.
    GameController::Controller().SlotController->collectSoftCurrency(1);
    Model().Slots[0].SoftValue += 50;
    Model().Slots[1].SoftValue = 70;
    RunOutCandyRain();
    ASSERT_TRUE(SeesSoon("STBFinishPopUp"));
    EXPECT_EQ(TextOf("STBFinishPopUp/Profit"), "400");
    Tap("STBFinishPopUp/Submit");
    EXPECT_NEAR(Waiting(0), 150, 1e-9);
    EXPECT_EQ(Waiting(1), 70);
    EXPECT_TRUE(Sees("SoftCurrency"));
}

TEST_F(CandyRainTest, ASaveNeverKeepsWhatItAddedAndWasNotCollected) {
    // Reads the state as it would be saved, which differs from the model during the rain: 100
    // against 200.
    const auto saved = [this] { return State().Slots[0].SoftValue.ToDouble(); };
    Model().Slots[0].SoftValue = 100;
    StartCandyRain();
    EXPECT_NEAR(saved(), 100, 1e-9);
    EXPECT_NEAR(Waiting(0), 200, 1e-9);

    RunOutCandyRain();
    EXPECT_NEAR(saved(), 100, 1e-9);
    // Taking the added 100 off a second time would leave 0.
    Tap("STBFinishPopUp/Submit");
    EXPECT_NEAR(saved(), 100, 1e-9) << "it is taken back only once";
}

TEST_F(CandyRainTest, EndsExactlyOnceHoweverItsPopupCloses) {
    // For the ways that do not go through Tap, which waits by itself: gives the popup half a
    // second to open before it is closed.
    const auto opened = [this](std::function<void()> close) {
        return [this, close] {
            Wait(0.5);
            close();
        };
    };
    // The order matters. The first way needs a popup that has not opened yet, which happens only
    // the first time. The last one leaves the welcome-back popup open for the check after the
    // loop.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"swept away unopened", [] { GameView::View().RemoveAllPopups(); }},
        {"its button", [this] { Tap("STBFinishPopUp/Submit"); }},
        {"its cross", [this] { Tap("STBFinishPopUp/Close"); }},
        {"the back key", opened([this] { Back(); })},
        {"the daily double", opened([this] { Away(HOUR); })},
    };
    Model().GuarantiedPackageFromAnyBoost = true;
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        // Reset in each round, so that a bonus taken back twice or a second package cannot hide
        // behind the round before.
        Model().Slots[0].SoftValue = 100;
        Model().GachaPackages = 0;
        StartCandyRain();
        RunOutCandyRain();
        close();
        Wait(1);
        EXPECT_NEAR(Waiting(0), 100, 1e-9);
        EXPECT_EQ(Model().GachaPackages, 1);
        EXPECT_FALSE(Sees("CandyRain"));
        EXPECT_NE(Music(), Music::SHORT_TERM_BONUS);
    }
    // The 100 added by the rain must be gone before this popup counts what waits, or it would say
    // 200.
    EXPECT_EQ(TextOf("DailyDoublePopup/Income"), "100");
}

TEST_F(CandyRainTest, IsOfferedWithoutAnAdOnlyInItsLessonAndNotBeforeItCanBegin) {
    Ads().IsEmpty = true;
    EXPECT_TRUE(IsGoneSoon("ShortTermBonusButton"));
    TeachStep(TutorialSteps::ShortTimeBonus);
    // Time left over from before holds the offer back: nothing shows for 1.5 seconds, and then the
    // patience of Tap inside StartCandyRain bridges the rest. Ads are still empty, so this start
    // is free.
    Model().ShortTermBonusDuration = 2;
    EXPECT_FALSE(SeesSoon("ShortTermBonusButton", 1.5));
    StartCandyRain();
}

TEST_F(RatingTest, TheEndOfTheCandyRainAsksForARatingAfterAWeekAndThenEveryFortnight) {
    // The first request needs 7 days since the last one and later requests need 14, so each limit
    // is tried just below and just above. A player who has rated is not asked even after 99 days.
    const struct {
        double DaysSinceAsked;
        bool AskedTwice, IsRated, Asks;
    } cases[] = {{6.9, false, false, false},
                 {7.1, false, false, true},
                 {13.9, true, false, false},
                 {14.1, true, false, true},
                 {99, true, true, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.DaysSinceAsked);
        Model().LastRateUsPopupShow = Engine().Host().Uptime.Now() - TimeSpan::FromDays(row.DaysSinceAsked);
        Model().IsRateUsShownPlacement2 = row.AskedTwice;
        Model().IsRated = row.IsRated;
        StartCandyRain();
        RunOutCandyRain();
        Tap("STBFinishPopUp/Submit");
        EXPECT_EQ(SeesSoon("RateUpPopup", 1), row.Asks);
        // The flag is set by a request and stays set, which is what moves the player from the week
        // to the fortnight.
        EXPECT_EQ(Model().IsRateUsShownPlacement2, row.AskedTwice || row.Asks);
        DismissPopups();
    }
}

TEST_F(CandyRainTest, WithoutAStorePageNothingAsksForARating) {
    // Long enough ago, with IsRated false, to be asked in a release that has a store page. Here
    // neither the popup nor its records may change.
    const DateTime askedLast = Engine().Host().Uptime.Now() - TimeSpan::FromDays(99);
    Model().LastRateUsPopupShow = askedLast;
    Model().IsRated = false;
    StartCandyRain();
    RunOutCandyRain();
    Tap("STBFinishPopUp/Submit");
    EXPECT_FALSE(SeesSoon("RateUpPopup", 1)) << "at the end of the candy rain";
    SendEvent("show.rateus.popup");
    EXPECT_FALSE(SeesSoon("RateUpPopup", 1)) << "at the fifth pet";
    EXPECT_EQ(Model().LastRateUsPopupShow, askedLast);
    EXPECT_FALSE(Model().IsRateUsShownPlacement2 || Model().IsRateUsPopupFirstDisplayed);
}

TEST_F(DailyDoubleTest, TellsTheHoursAwayAndCollectsWithoutAnAd) {
    Model().Slots[0].SoftValue = Model().Slots[1].SoftValue = 0;
    Away(HOUR);
    EXPECT_FALSE(SeesSoon("DailyDoublePopup", 1)) << "nothing waits";

    Ads().IsEmpty = true;
    Model().Slots[0].SoftValue = 100;
    Model().Slots[1].SoftValue = 20;
    // The hours are rounded to the nearest whole number: 2.4 gives 2, 3.6 gives 4 and 0.3 gives 0.
    // The popup stays open between the absences and has to renew its text.
    for (const auto& [hours, text] : {std::pair{2.4, ": 2"}, {3.6, ": 4"}, {0.3, ": 0"}}) {
        Away(hours * HOUR);
        Wait(0.5);
        EXPECT_NE(TextOf("DailyDoublePopup/Message").find(text), std::string::npos);
    }
    // Twice the 100 + 20 that wait. Without an ad only the plain 120 can be collected.
    EXPECT_EQ(TextOf("DailyDoublePopup/DoubledIncome"), "240");
    EXPECT_FALSE(CanTap("WatchAd"));

    const double coins = Model().SoftCurrency().ToDouble();
    // A touch near the left edge must neither close the popup nor collect: the coins were counted
    // before it and rise by 120 just once.
    Tap(Vec2{10, 300});
    Tap("DailyDoublePopup/Submit");
    Wait(0.5);
    EXPECT_NEAR(Model().SoftCurrency().ToDouble(), coins + 120, 1e-9);
}

// After the error message the same popup is still there, and its plain collection still works.
TEST_F(DailyDoubleTest, StaysAsItWasAfterAFailedAd) {
    Model().Slots[0].SoftValue = 100;
    AdsEndAs(AdResult::Failed);
    Away(HOUR);
    Tap("WatchAd");
    Tap("SomethingWentWrongPopUp/Submit");
    Wait(0.5);
    EXPECT_FALSE(Sees("SoftCurrency")) << "the dashboard would cover the title";
    Tap("DailyDoublePopup/Submit");
    EXPECT_TRUE(Sees("SoftCurrency"));
}

TEST_F(DailyDoubleTest, AReturnAfterHoursOffersToDoubleTheIncome) {
    Model().Slots[0].SoftValue = Model().Slots[1].SoftValue = 100;
    // Set before Quit, so that it is part of the save the next launch reads.
    Model().UsedHotOffers = {static_cast<int>(HotOffers::hot_offer_ads)};  // a package with every boost
    Quit();
    Restart(5 * HOUR);
    Tap("WatchAd");
    // The ad plays first, hence more than the usual patience.
    ASSERT_TRUE(SeesSoon("IcomeDoubledPopup", 10));
    EXPECT_EQ(TextOf("IcomeDoubledPopup/Income"), "400");
    Tap("IcomeDoubledPopup/Submit");
    // The doubled income stays in the slots, 200 in each, and is not collected by closing the
    // popup.
    EXPECT_EQ(Waiting(0), 200);
    EXPECT_EQ(Model().GachaPackages, 1);
    EXPECT_FALSE(Sees("DailyDoublePopup"));
}

}  // namespace
