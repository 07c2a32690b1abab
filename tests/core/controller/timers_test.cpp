/*
 * Checks the timers that the game's frames drive: saves, level-ups, time played, and the ends of
 * bonuses and offers. ExpiryTest puts its timers ten seconds before their end and lets time pass
 * in play or away. Its two helpers keep apart the timers that run on while the player is away and
 * those that wait.
 */
#include "core/economy_test.h"
#include "core/events/game_events.h"

using TimersTest = EconomyTest;

TEST_F(TimersTest, SavesAndBacksUpOnTheirOwnPeriods) {
    Model().SaveGameStateCurrentTime = 0;
    // The backup's timer counts up: 29 seconds take it to 179 without a backup, and two more to
    // 181 with one.
    Model().SaveBackupGameStateCurrentTime = 150;
    const int& saves = Count(GameEvents::SAVE_GAME);
    const int& backups = Count(GameEvents::SAVE_GAME_BACKUP);
    Play.Wait(29);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(backups, 0);
    Play.Wait(2);
    EXPECT_EQ(backups, 1);
}

TEST_F(TimersTest, ALevelIsAnnouncedOnlyPastItsThreshold) {
    const int& levels = Count(GameEvents::LEVEL_UP);
    // Experience equal to the threshold is not past it, so nothing is announced yet.
    Model().SetPlayerXP(Model().GetLevelXP(2));
    Play.Frame();
    EXPECT_EQ(levels, 0);
    // This jump passes several thresholds within one frame, and still makes a single announcement.
    Model().SetPlayerXP(Model().GetLevelXP(5));
    Play.Frame();
    EXPECT_EQ(levels, 1);
}

// A frame is a tiny part of weeks of play, and must still count in full then.
TEST_F(TimersTest, TimePlayedKeepsItsPaceAfterWeeksOfPlay) {
    // In single precision, numbers near 5,000,000 lie half a second apart, so adding a sixtieth of
    // a second would change nothing.
    for (const double played : {300'000.0, 600'000.0, 5'000'000.0}) {
        Model().TotalTimePlayed = played;
        Play.Wait(60);
        EXPECT_NEAR(Model().TotalTimePlayed, played + 60, 0.01) << played;
    }
}

// Every timer is ten seconds from its end.
class ExpiryTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        GameModel& model = Model();
        model.IslongTermBonusActive = model.IsShortTermBonusActive = true;
        model.LongTermBonusDuration = model.ShortTermBonusDuration = 10;
        model.LongTermBonusMultiplier = 2;
        model.CurrentHotOffer = 0;
        model.HotOfferTimeLeft = model.NextResetTime = 10;
        model.CheckNotificationLTBTime = model.CheckNotificationResetTime = 10;
        model.IsFreeCrystalsFirstActivated = model.IsFriendsBoostModifier = true;
        // The timers set from a maximum count up, and the others count down to 0.
        model.FreeCrystalsCurrentTime = GameRules::FreeCrystalsMaxTime - 10;
        model.FriendsBoostModifierCurrentTime = GameRules::FriendsBoostModifierMaxTime - 10;
        // This one becomes active when its time is up, unlike the bonuses, which stop then.
        model.IsTimeRewindRewardedActive = false;
        model.TimeRewindRewardedCurrentTime = GameRules::TimeRewindRewardedMaxTime - 10;
    }

    // Compares each condition with isOver, so one list serves before and after the end, and a
    // timer that ends too early is caught as well as one that doesn't end.
    static void ExpectCalendarTimersOver(bool isOver) {
        const GameModel& model = Model();
        EXPECT_EQ(!model.IslongTermBonusActive, isOver);
        EXPECT_EQ(model.LongTermBonusMultiplier == 1, isOver);
        EXPECT_EQ(model.CurrentHotOffer == -1, isOver);
        EXPECT_EQ(model.NextResetTime == 0, isOver);
        EXPECT_EQ(model.CheckNotificationLTBTime == 0, isOver);
        EXPECT_EQ(model.CheckNotificationResetTime == 0, isOver);
        EXPECT_EQ(model.IsFreeCrystalsActive, isOver);
        EXPECT_EQ(!model.IsFriendsBoostModifier, isOver);
    }

    // The timers that move only while the game is being played.
    static void ExpectPlayTimersOver(bool isOver) {
        EXPECT_EQ(!Model().IsShortTermBonusActive, isOver);
        EXPECT_EQ(Model().IsTimeRewindRewardedActive, isOver);
    }
};

TEST_F(ExpiryTest, AllRunOutInPlay) {
    Play.Wait(9.5);
    ExpectCalendarTimersOver(false);
    ExpectPlayTimersOver(false);
    Play.Wait(1);
    ExpectCalendarTimersOver(true);
    ExpectPlayTimersOver(true);
}

TEST_F(ExpiryTest, TheShortTermBonusAndTheRewindWaitWhileThePlayerIsAway) {
    SlotModel& slot = FillSlot(0, 1000, true);
    slot.IsCharged = true;
    slot.CurrentChargeLevel = 1;
    Play.Away(9);
    // Nine seconds are too short to reach the end, but the charge has already dropped by 0.05 for
    // each of them, from 1 to 0.55.
    ExpectCalendarTimersOver(false);
    EXPECT_NEAR(slot.CurrentChargeLevel, 0.55, 0.01);
    // Long past the ten seconds, yet the play timers have seen only the few frames in between.
    Play.Away(100);
    ExpectCalendarTimersOver(true);
    ExpectPlayTimersOver(false);
    EXPECT_FALSE(slot.IsCharged);
}
