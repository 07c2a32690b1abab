/*
 * Plays through the places where the game offers an ad, and checks the reports, the reward, the
 * messages and the state afterwards. The fixture turns each ad event into a line of text in
 * Reports. TryEveryOutcome runs Try for each pair of placement and outcome in one continuing game,
 * so Try has to leave that game ready for the next pair. Two further tests look at the game while
 * an ad is showing, and at the ads that appear when a popup is closed.
 */
#include <gmock/gmock.h>

#include "core/events/analytics_events.h"
#include "engine/scene/stage.h"
#include "play/bonus_test.h"

namespace {

using testing::ElementsAre;

class AdFlowTest : public BonusTest {
protected:
    void SetUp() override {
        BonusTest::SetUp();
        EventBroadcaster::Get().AddListener(
            AnalyticsEvents::AD, Engine().Tree().Canvas(),
            [this](const std::string& kind, bool isDone, const std::string& placement) {
                Reports.push_back(kind + (isDone ? " done " : " asked ") + placement);
            });
    }

    // Open brings up the offer, AdButton is what asks for the ad, and IsPaid tells from the model
    // whether the reward has arrived. TurnsGreyOffline marks offers whose button does nothing
    // without a network, so that no message is expected either.
    struct Placement {
        std::string Name;
        std::function<void()> Open;
        const char* AdButton;
        std::function<bool()> IsPaid;
        bool TurnsGreyOffline = false;
    };

    struct Outcome {
        const char* Name;
        std::optional<AdResult> Result;  // none: the network is down
        const char* Message;
    };

    // Reports are cleared and the outcome is set before the offer opens, so what is checked below
    // belongs to this attempt alone.
    void Try(const Placement& placement, const Outcome& outcome) {
        SCOPED_TRACE(placement.Name + ", " + outcome.Name);
        Reports.clear();
        AdsEndAs(outcome.Result);
        placement.Open();
        ASSERT_TRUE(WaitUntil([&] { return CanTap(placement.AdButton); }));
        Wait(0.5);
        // The network goes down only now, after the button could be tapped, so the offline case
        // meets an offer that is already open.
        Network(outcome.Result.has_value());
        TapOver(placement.AdButton);
        Wait(0.5);

        // An empty result compares unequal to Finished, so offline counts as not watched.
        const bool watched = outcome.Result == AdResult::Finished;
        std::vector<std::string> reports;
        // Each ad that starts is reported as asked, and only a watched one also as done. Offline
        // there is no report at all.
        if (outcome.Result) reports.push_back("Rew asked " + placement.Name);
        if (watched) reports.push_back("Rew done " + placement.Name);
        EXPECT_EQ(Reports, reports);
        EXPECT_EQ(placement.IsPaid(), watched);
        const bool wasAsked = outcome.Result || !placement.TurnsGreyOffline;
        // Both messages are looked for each time, so a wrong one is noticed as well as a missing
        // one. The empty name matches neither.
        for (const std::string_view message : {"SomethingWentWrongPopUp", "NoInternetPopUp"})
            EXPECT_EQ(Sees(message), wasAsked && message == outcome.Message) << message;
        EXPECT_FALSE(AudioManager::Instance().IsMuted());
        EXPECT_FALSE(Sees("HoldOnMessage"));
        EXPECT_FALSE(Model().IsVideoAdsPlaying);

        // Puts back what this attempt changed, since the next one continues in the same game.
        Network(true);
        DismissPopups();
        Wait(0.5);
    }

    void TryEveryOutcome(const std::vector<Placement>& placements) {
        // Watched has to come last: its reward can stay in the model, and IsPaid would then be
        // true for an unpaid outcome after it.
        const Outcome outcomes[] = {{"skipped", AdResult::Skipped, ""},
                                    {"failed", AdResult::Failed, "SomethingWentWrongPopUp"},
                                    {"offline", std::nullopt, "NoInternetPopUp"},
                                    {"watched", AdResult::Finished, ""}};
        for (const Placement& placement : placements) {
            for (const Outcome& outcome : outcomes) Try(placement, outcome);
        }
    }

    std::vector<std::string> Reports;
};

TEST_F(AdFlowTest, OnlyAWatchedAdBringsABonusAndEveryOutcomeRestoresTheGame) {
    // The slot's income of 100 is the mark to beat, so Waiting(0) has to exceed it once the ad has
    // been watched.
    Model().Slots[0].SoftValue = 100;
    Model().IsFacebookLoggedIn = true;
    TryEveryOutcome({
        {"Double Idle Income", [this] { Away(HOUR); }, "WatchAd", [this] { return Waiting(0) > 100; }, true},
        {"Friends income bonus", [this] { Tap("InviteFriendsButton"); }, "WatchAd",
         [this] { return Model().IsFriendsBoostModifier; }},
        {"Long Term Boost", [this] { Tap("LongTermBonusButton"); }, "LTBStartPopUp/Submit",
         [this] { return Model().IslongTermBonusActive; }},
        {"Short Term Boost", [this] { Tap("ShortTermBonusButton"); }, "STBStartPopUp/Submit",
         [this] { return Model().IsShortTermBonusActive; }},
    });
}

TEST_F(AdFlowTest, OnlyAWatchedAdBringsAGift) {
    // The two currencies are added together, so the sum rises whichever of them the gift is paid
    // in.
    const auto wealth = [this] { return Model().SoftCurrency() + Model().HardValue(); };
    const Big::BigDouble before = wealth();
    const auto catchQuickMouse = [this] {
        ASSERT_TRUE(SeesSoon("QuickMouse", 200));
        Wait(1);
        Tap("QuickMouse");
    };
    Model().NumMaxActiveSlots = 3;
    Model().IsFreeCrystalsFirstActivated = Model().IsFreeCrystalsForAdsActive = true;
    TryEveryOutcome({
        {"Mouse", catchQuickMouse, "MouseRewardPopup/Submit", [&] { return wealth() > before; }},
        {"Time rewind", [this] { Tap("Clock"); }, "TimeSkipPopup/Submit",
         [this] { return !Model().IsTimeRewindRewardedActive; }, true},
        {"Free crystals",
         [this] {
             // The shop may still be open from the attempt before, and then it needs no tap.
             if (!Model().IsShopActive) Tap("BuyHardCurrency");
         },
         "SubmitAds", [this] { return !Model().IsFreeCrystalsForAdsActive; }, true},
    });
}

TEST_F(AdFlowTest, OnlyAWatchedAdBeginsAnEarlyPrestigeOrDoublesItsHearts) {
    // Waits for the reset that the watched ad of the first placement begins, so the two placements
    // must keep their order. The slots are sent away once; later attempts find them reset and skip
    // the taps.
    const auto sendAway = [this] {
        ASSERT_TRUE(WaitUntil([this] { return Model().IsResetReady; }));
        if (Model().AreAllSlotsReset) return;
        Tap("Slot_0");
        Tap("Slot_1");
    };
    Model().NumActiveSlots = GameRules::SLOTS_FOR_CAR;
    Model().CurrentResetNumber = 1;
    Model().NextResetTime = HOUR;
    TryEveryOutcome({
        {"Prestige", [this] { Tap("ResetButton"); }, "ResetPopUp/Submit",
         [this] { return Model().IsResetSlotsModeActive; }, true},
        {"Double prestige reward", sendAway, "StartResetPopUp/Double",
         [this] { return Model().ResetCurrencyAdsIncomeMultiplier == 2; }, true},
    });
}

TEST_F(AdFlowTest, TheGameIsSilentUnderAnAdAndASecondRequestIsNotPaid) {
    // With no outcome set, the sample ad stays on screen long enough to look at the game beneath
    // it, and it finishes by itself during the wait of 10 below.
    AdsEndAs(std::nullopt);
    SendEvent("activate.long.term.bonus");
    SendEvent("activate.long.term.bonus");
    ASSERT_TRUE(SeesSoon("SampleAd"));
    EXPECT_TRUE(AudioManager::Instance().IsMuted());
    EXPECT_TRUE(Sees("HoldOnMessage"));

    Wait(10);
    // Two requests but one pair of reports, so the second request started no ad of its own.
    EXPECT_THAT(Reports, ElementsAre("Rew asked Long Term Boost", "Rew done Long Term Boost"));
    // The margin of 30 allows for the time that has run off the bonus since it was paid.
    EXPECT_NEAR(Model().LongTermBonusDuration, Model().StartLongTermBonusDuration, 30);
}

TEST_F(AdFlowTest, EveryThirdCloseShowsAnInterstitialToSeasonedPlayersWhoDoNotPay) {
    // Three launches or one prestige are enough, while two launches without a prestige are not.
    // The last two rows have plenty of both, so paying or being offline is what rules the ad out.
    const struct {
        const char* Player;
        int Launches, Prestiges;
        bool Pays, IsOnline, GetsOne;
    } cases[] = {{"third launch", 3, 0, false, true, true},
                 {"after a prestige", 1, 1, false, true, true},
                 {"new", 2, 0, false, true, false},
                 {"paying", 9, 9, true, true, false},
                 {"offline", 9, 9, false, false, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Player);
        Model().NumApplicationLaunches = row.Launches;
        Model().CurrentResetNumber = row.Prestiges;
        Model().IsPayingUser = row.Pays;
        Network(row.IsOnline);
        Reports.clear();
        for (int close = 1; close <= 3; ++close) {
            // Checked at the start of each round, so neither the first nor the second close may
            // bring an ad.
            EXPECT_TRUE(Reports.empty());
            SendEvent("show.short.term.bonus.popup");
            Tap("STBStartPopUp/Close");
            Wait(2);
        }
        // An interstitial leaves two reports, and the subscription popup is expected along with
        // it.
        EXPECT_EQ(Reports.size(), row.GetsOne ? 2U : 0U);
        EXPECT_EQ(Sees("SubscriptionPopup"), row.GetsOne);
        DismissPopups();
    }
}

}  // namespace
