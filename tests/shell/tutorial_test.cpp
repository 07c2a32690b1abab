/*
 * Plays the tutorial by touch and checks where its hand points, which step the model is on and
 * when the banner shows. A test begins either as a new player or through StartAt, which drops the
 * game into a chosen step. FollowHand makes one move and FollowHandTo repeats it until a step is
 * reached, while PointsAt checks the hand's target without touching anything. Tests also edit
 * Model() directly, to bring about a shortage of coins or an unlocked feature.
 */
#include <algorithm>
#include <vector>

#include "core/controller/game_controller.h"
#include "core/economy/slot_controller.h"
#include "core/events/analytics_events.h"
#include "core/events/game_events.h"
#include "shell/shell_test.h"
#include "shell/tutorial/tutorial_hand_view.h"
#include "shop/screen/shop_view.h"

namespace {

using enum TutorialSteps;

class Tutorial : public ShellTest {
protected:
    TutorialSteps Step() { return Model().CurrentTutorialStep; }

    static void Invite(int slot) { Game::Instance().Controller->SlotController->activateSlot(slot, slot); }

    // The step goes in last, over whatever the start left there, and the wait gives the hand and
    // the banner time to react.
    void StartAt(TutorialSteps step, double coins) {
        Start();
        Invite(0);
        Model().SetSoftCurrency(coins);
        Model().CurrentTutorialStep = step;
        Wait(1.5);
    }

    bool PointsAt(std::string_view name) {
        // Both objects are looked up again at each poll, as either may appear or be replaced
        // within the three seconds.
        return WaitUntil(
            [&] {
                const auto hand = Find("TutorialHand");
                const auto target = Find(name);
                return hand && target &&
                       hand->Object->Get<TutorialHandView>()->PointObject()->IsWithin(*target->Object);
            },
            3);
    }

    // One move of a player who taps where the hand points, puts away what else opens, and otherwise collects.
    void FollowHand() {
        // The hand comes first, whatever else is open, so the branches below run just when it is
        // absent.
        if (const auto hand = Find("TutorialHand")) {
            // The glove may be missing while the hand exists, and then the hand's own area is
            // checked.
            const Rect glove = Find("Glove") ? Find("Glove")->Object->ScreenRect() : hand->Area;
            EXPECT_TRUE(IsOnScreen(glove.Min) && IsOnScreen(glove.Max)) << static_cast<int>(Step());
            Tap(hand->Area.Centre());
        } else if (Model().IsGachaActive) {
            CanTap("Submit") ? Tap("Submit") : Tap(Vec2{20, 400});
        } else if (Model().IsPopupDisplayed && !Model().IsShopActive) {
            // The hand gets a second to appear over a popup that belongs to the tutorial. The
            // popup may close meanwhile, so the flag is read again before anything is dismissed.
            if (!SeesSoon("TutorialHand", 1) && Model().IsPopupDisplayed)
                CanTap("Submit") ? Tap("Submit") : Back();
        } else if (!Model().IsEditModeActive) {
            for (const SlotModel& slot : Model().Slots) {
                const std::string name = "Slot_" + std::to_string(slot.Id);
                if (slot.Active && CanTap(name)) TapOver(name);
            }
        }
        Wait(0.6);
    }

    // Counts on the enumerators being in the order of play. A step already reached costs no move,
    // and one that is overshot ends the loop but returns false. With 0.6 seconds waited after each
    // move, the default 40 moves allow at least 24 seconds.
    bool FollowHandTo(TutorialSteps step, int mostMoves = 40) {
        while (Step() < step && mostMoves-- > 0) FollowHand();
        return Step() == step;
    }

private:
    bool IsOnScreen(Vec2 point) {
        const PixelSize size = Engine().ScreenSize();
        return Rect{{}, {static_cast<float>(size.Width), static_cast<float>(size.Height)}}.Contains(point);
    }
};

TEST_F(Tutorial, ANewPlayerWhoFollowsTheHandReachesTheShop) {
    Start();
    std::vector<int> announced;
    EventBroadcaster::Get().AddListener(GameEvents::COMPLETE_TUTORIAL_STEP, View(),
                                        [&announced](int step) { announced.push_back(step); });
    // Together the two checks place the banner's arrival between 0.9 and about 1.4 seconds after
    // the start.
    EXPECT_FALSE(SeesSoon("Challenge", 0.9));
    ASSERT_TRUE(SeesSoon("Challenge", 0.5));
    EXPECT_EQ(TextOf("Challenge"), "Tap the free slot to welcome your first pet!");

    // This player is given no coins and has to earn them by collecting, hence the large number of
    // moves.
    ASSERT_TRUE(FollowHandTo(ShopSoft_ShopBtn, 600)) << static_cast<int>(Step());
    // A step may be announced more than once, but none of these may be skipped.
    for (const int step : {0, 10, 20, 30, 40, 50, 60, 70})
        EXPECT_GE(std::ranges::count(announced, step), 1) << step;
    EXPECT_TRUE(PointsAt("ShopButton"));
}

TEST_F(Tutorial, WithTheCoinsSavedUpTheHandLeadsThroughAllTheRestWithoutANetwork) {
    StartAt(ShopSoft_ShopBtn, 1e10);
    Model().SoftValueOverall = 1e11;
    ASSERT_TRUE(FollowHandTo(GetUnit5, 300)) << static_cast<int>(Step());
    for (int slot = 1; slot < GameRules::SLOTS_FOR_CAR; ++slot) Invite(slot);
    ASSERT_TRUE(FollowHandTo(Gacha_GachaBtn, 200)) << static_cast<int>(Step());
    // The way to this step leads through exactly one reset.
    EXPECT_EQ(Model().CurrentResetNumber, 1);

    // A reference, so that it shows the count as it stands after the loop below.
    const int& endings = Count(AnalyticsEvents::TUTORIAL_COMPLETED);
    Model().SetSoftCurrency(1e13);
    for (int slot = 0; slot < GameRules::GachaActivationSlot; ++slot) Invite(slot);
    // The end is a flag and not a step, so FollowHandTo cannot wait for it.
    for (int moves = 0; moves < 100 && !Model().IsTutorialPassed; ++moves) FollowHand();
    EXPECT_EQ(endings, 1) << static_cast<int>(Step());
    EXPECT_FALSE(Sees("Tutorial"));
}

TEST_F(Tutorial, APlayerShortOfCoinsIsLedBackToTheirPetInsteadOfRoundInCircles) {
    StartAt(OpenEditMode, 10);
    Tap("EditButton");
    EXPECT_TRUE(PointsAt("EditSlot_0"));
    // With 10 coins the hand stayed on the slot in edit mode. With none it must lead out again,
    // first to the edit button and then to the pet to collect from, while the step stays the same.
    Model().SetSoftCurrency(0);
    EXPECT_TRUE(PointsAt("EditButton"));
    Tap("EditButton");
    EXPECT_TRUE(PointsAt("Slot_0"));
    EXPECT_EQ(Step(), OpenEditMode);

    // The same detour from the shop: without coins the hand leads to the close button and back to
    // the pet, and the step is kept.
    Model().CurrentTutorialStep = ShopSoft_ShopBtn;
    Wait(1);
    Tap("ShopButton");
    EXPECT_TRUE(PointsAt("ShopView/Close"));
    Tap("ShopView/Close");
    EXPECT_TRUE(PointsAt("Slot_0"));
    EXPECT_EQ(Step(), ShopSoft_ShopBtn);
}

TEST_F(Tutorial, InTheShopTheHandAloneLeadsToTheTabTheCardAndTheWayOut) {
    StartAt(ShopSoft_ShopBtn, 700);
    Tap("ShopButton");
    EXPECT_TRUE(PointsAt("ShopItem_1"));
    EXPECT_FALSE(Sees("Challenge"));
    Tap("WikiTab");
    EXPECT_TRUE(PointsAt("SoftShopTab"));
    EXPECT_TRUE(FollowHandTo(LongTimeBonus));
    EXPECT_TRUE(Model().Slots[0].IsAutomated);
}

TEST_F(Tutorial, OnlyTheHeartTabsBannerStaysOverTheShop) {
    StartAt(ShopReset_ShopBtn, 0);
    Model().SetResetValue(1000);
    Tap("ShopButton");
    Wait(1);
    EXPECT_EQ(TextOf("Challenge/Message"), "Open the heart tab.");
    Tap("ResetShopTab");
    EXPECT_TRUE(IsGoneSoon("Challenge"));
}

TEST_F(Tutorial, TheHandMakesWayForAFingerOnlyWhereItsStepSaysSo) {
    for (const auto& [step, makesWay] : {std::pair(Get10Coins, true), {ShopSoft_ShopBtn, false}}) {
        // Each pair needs a game of its own, so the one before is ended first.
        Kill();
        StartAt(step, 0);
        Down({640, 260});
        Wait(1);
        // The glove must be visible exactly when the step does not make way. For Get10Coins it is
        // hidden under the finger, still hidden 0.4 seconds after the release, and back within 0.3
        // more.
        EXPECT_NE(Sees("Glove"), makesWay);
        Up();
        Wait(0.4);
        EXPECT_NE(Sees("Glove"), makesWay);
        EXPECT_TRUE(SeesSoon("Glove", 0.3));
    }
}

TEST_F(Tutorial, QuittingInTheShopAfterTheGiftStillBringsTheFreeCrystals) {
    StartAt(ShopTimeSkip_ShopBtn, 0);
    // Stops once the gift is taken but the step has not moved on, so the quit falls between the
    // two.
    for (int i = 0; i < 20 && !Model().TutorialTimeRewindCompleted; ++i) FollowHand();
    ASSERT_EQ(Step(), ShopTimeSkip_TimeSkip);
    Quit();

    Restart();
    EXPECT_TRUE(FollowHandTo(GetUnit5));
    EXPECT_TRUE(Model().IsFreeCrystalsFirstActivated);
}

// The ad's quarter hour stays out of the way of the tutorial's gift, and takes its place once it is taken.
TEST_F(Tutorial, TheQuarterHourForAnAdShowsAsSoonAsTheGiftIsTaken) {
    StartAt(ShopTimeSkip_ShopBtn, 0);
    // Without this, the check for the missing card could pass just because the crystal tab was not
    // opened.
    bool sawTheCrystalTab = false;
    for (int i = 0; i < 20 && !Model().TutorialTimeRewindCompleted; ++i) {
        sawTheCrystalTab =
            sawTheCrystalTab || (Model().IsShopActive && View().ShopView->CurrentTab == ShopTabs::Hard);
        EXPECT_FALSE(Sees("ShopItem_time_rewind")) << static_cast<int>(Step());
        FollowHand();
    }
    ASSERT_TRUE(sawTheCrystalTab);
    // The step has not moved on yet, so the card's return does not depend on leaving it.
    ASSERT_EQ(Step(), ShopTimeSkip_TimeSkip);
    EXPECT_TRUE(Model().IsShopActive);
    EXPECT_TRUE(Sees("ShopItem_time_rewind"));
}

TEST_F(Tutorial, PacksAreNotMentionedBeforeOneCanBeOpened) {
    StartAt(Gacha_GachaBtn, 0);
    EXPECT_FALSE(Sees("Challenge") || Sees("TutorialHand"));
    // Enough slots alone bring no banner; it takes a pack in hand as well.
    Model().MostSlotsUnlocked = GameRules::GachaActivationSlot;
    EXPECT_FALSE(SeesSoon("Challenge", 1.5));
    Model().GachaPackages = 1;
    EXPECT_TRUE(SeesSoon("Challenge"));
    EXPECT_TRUE(PointsAt("GachaButton"));
}

TEST_F(Tutorial, CrystalsLeadToTheFirstPackAsCoinsDo) {
    StartAt(Gacha_GachaBtn, 0);
    Model().MostSlotsUnlocked = GameRules::GachaActivationSlot;
    // The price comes from the shop's own rows, so the checks sit right at the limit: one crystal
    // less shows nothing, the exact price brings the banner.
    const double cheapest =
        std::ranges::min(Model().LotteryHardCurrencyShop, {}, &LotteryHardCurrencyShopData::HardCurrency)
            .HardCurrency;
    Model().SetHardValue(cheapest - 1);
    EXPECT_FALSE(SeesSoon("Challenge", 1.5));
    Model().SetHardValue(cheapest);
    EXPECT_TRUE(SeesSoon("Challenge"));
    EXPECT_TRUE(FollowHandTo(Gacha_PackageItem, 10));
    for (int move = 0; move < 10 && !Model().IsGachaPackageFirstOpened; ++move) FollowHand();
    EXPECT_TRUE(Model().IsGachaPackageFirstOpened);
    // The balance was exactly the cheapest price, so zero means that this price was paid in full.
    EXPECT_EQ(Model().HardValue(), 0);
}

TEST_F(Tutorial, TheHandLeadsThroughTheFirstPackToTheEnd) {
    StartAt(Gacha_GachaBtn, 2e6);
    Model().MostSlotsUnlocked = GameRules::GachaActivationSlot;
    for (const char* target : {"GachaButton", "PackageItem"}) {
        ASSERT_TRUE(PointsAt(target)) << target;
        Wait(0.5);
        FollowHand();
    }
    // The hand stays away while the cards are turned, so from here the test makes the taps itself.
    Wait(2);
    EXPECT_FALSE(Sees("TutorialHand"));
    for (const char* card : {"Package_0", "Package_1", "Package_2"}) TapOver(card);
    Tap("GachaPopup/Submit");
    Tap("ShopView/Close");
    EXPECT_TRUE(WaitUntil([this] { return Model().IsTutorialPassed; }));
}

}  // namespace
