/*
 * Checks what collecting a slot's income brings: coins, charge, experience, packages and now and
 * then a hot offer. The tests put an amount into a slot, collect it by touch or by
 * AUTOCOLLECT_INCOME, and compare the model and the counted events.
 */
#include "core/economy_test.h"
#include "core/events/analytics_events.h"
#include "core/events/game_events.h"
#include "core/events/popup_events.h"
#include "core/events/slot_events.h"

using CollectingTest = EconomyTest;

TEST_F(CollectingTest, ATouchPaysTheWaitingIncomeOnceAndAlwaysCharges) {
    const int& charged = Count(AnalyticsEvents::SLOT_CHARGED);
    const int& updates = Count(GameEvents::CURRENCY_UPDATED);
    FillSlot(0, 1000, false).SoftValue = 70;
    // The first touch takes all 70 coins, and the other six find nothing and don't count as taps.
    // Each touch adds 0.2 of charge, so the fifth fills it, and the two after it must not announce
    // it again.
    for (int touch = 0; touch < 7; ++touch) Economy().collectSoftCurrency(0);

    EXPECT_EQ(Coins(), 70);
    EXPECT_EQ(Model().SoftValueOverall, Big::BigDouble(70));
    EXPECT_EQ(Model().NumSlotTapsOverall, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(charged, 1);
}

TEST_F(CollectingTest, NothingIsCollectedBehindTheShopAPackageOrAPrestige) {
    SlotModel& slot = FillSlot(0, 1000, false);
    slot.SoftValue = 70;
    for (bool* cover : {&Model().IsShopActive, &Model().IsGachaActive, &Model().IsResetSlotsModeActive}) {
        *cover = true;
        Economy().collectSoftCurrency(0);
        *cover = false;
    }
    EXPECT_EQ(Coins(), 0);
    // Three touches, but the one during the prestige adds no charge: 2 times 0.2.
    EXPECT_FLOAT_EQ(slot.CurrentChargeLevel, 0.4F) << "only a prestige stops the charging";
}

TEST_F(CollectingTest, FindsComeAtTheirRatesExceptDuringTheShortTermBonus) {
    SlotModel& slot = FillSlot(0, 1000, false);
    int packages = 0;
    Economy().PackageFound.Add(Listener, [&packages](int) { ++packages; });
    const auto collectMany = [&](int times) {
        for (; times > 0; --times) {
            // Refilled each time, so that every touch collects something.
            slot.SoftValue = 1;
            Economy().collectSoftCurrency(0);
        }
    };

    Model().IsShortTermBonusActive = true;
    collectMany(1000);
    EXPECT_EQ(Model().PlayerXP() + packages, 0);

    Model().IsShortTermBonusActive = false;
    collectMany(5000);
    // Finds are random, so the margins are wide: about one point of experience for each
    // collection, and one package in 250.
    EXPECT_NEAR(Model().PlayerXP(), 5000, 1000);
    EXPECT_NEAR(packages, 20, 15);
}

TEST_F(CollectingTest, CollectingAllGoesSlotBySlotAndShowsAHotOfferAtMostHourly) {
    const int& offers = Count(PopupEvents::SHOW_HOT_OFFER);
    FillSlot(0, 1000, false).SoftValue = 1;
    FillSlot(8, 1000, false).SoftValue = 2;
    Model().CurrentHotOffer = 0;
    Model().LastHotOfferOnStart = Now() - TimeSpan::FromMinutes(59);

    Broadcast(SlotEvents::AUTOCOLLECT_INCOME);
    Play.Wait(0.5);
    // Half a second is enough for the first slot only. The 2 coins of the other follow within the
    // next second.
    EXPECT_EQ(Coins(), 1);
    Play.Wait(1);
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(offers, 0);

    // The last offer was 59 minutes ago, so this minute, with the waits around it, completes the
    // hour.
    Play.Away(60);
    Broadcast(SlotEvents::AUTOCOLLECT_INCOME);
    Play.Wait(1.5);
    EXPECT_EQ(offers, 1);
    // Showing the offer sets the stamp anew, which starts the next hour.
    EXPECT_LT((Now() - Model().LastHotOfferOnStart).TotalSeconds(), 1);
}
