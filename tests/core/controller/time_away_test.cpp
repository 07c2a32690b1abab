/*
 * Checks how much time away the game credits after a pause, a relaunch, a crash and the loading of
 * a cloud copy. The fixture moves the host's time by hand, and can either stop a launch between
 * loading the save and crediting the time, or let it finish and read off the minutes.
 */
#include <cmath>
#include <memory>

#include "core/config/game_config.h"
#include "core/economy_test.h"
#include "core/events/analytics_events.h"
#include "core/events/game_events.h"
#include "core/save/game_state.h"
#include "core/save/game_state_manager.h"

class TimeAwayTest : public EconomyTest {
protected:
    static constexpr double HOUR = 3600;

    void Pause() { Play.Engine().Handle({HostEvent::Kind::Pause}); }
    void Pass(double seconds) { Play.Host().Time().Advance(TimeSpan::FromSeconds(seconds)); }

    // Launches again, and stops with the save loaded and its time away still to be credited.
    void RelaunchIntoStartRoutine(double secondsLater) {
        Play.Relaunch(secondsLater);
        // The model can be asked only once the game exists, so the order of the two conditions
        // matters.
        ASSERT_TRUE(Play.WaitUntil([] { return Game::Exists() && Model().IslocalDataLoaded; }, 60));
        ASSERT_FALSE(Model().IsInitialized);
    }

    // To the minute, since starting takes some seconds itself.
    double MinutesCreditedAfterRelaunch(double secondsLater) {
        Play.Relaunch(secondsLater);
        Play.Ready();
        return std::round(Model().HoursFromLastQuit * 60);
    }
};

TEST_F(TimeAwayTest, OnlyAPauseOfMoreThanTwoMinutesEarnsAndAtTheIdleRate) {
    const SlotModel& slot = FillSlot(0, 10, true);
    // Exactly 120 seconds still earn nothing. One more makes 12 whole cycles of 100 coins, and the
    // idle rate pays a tenth of those 1200.
    Play.Away(120);
    EXPECT_EQ(slot.SoftValue, Big::BigDouble::ZERO);
    Play.Away(121);
    EXPECT_NEAR(slot.SoftValue.ToDouble(), 120, 1e-9);
}

TEST_F(TimeAwayTest, SettingTheWallClockEarnsNothing) {
    const SlotModel& slot = FillSlot(0, 10, true);
    Pause();
    // Only the wall clock moves here, so a player can't earn by changing the date.
    Play.Host().Time().SetLocalTime(Now() + TimeSpan::FromDays(3));
    Play.Engine().Handle({HostEvent::Kind::Resume});
    EXPECT_EQ(slot.SoftValue, Big::BigDouble::ZERO);
}

TEST_F(TimeAwayTest, AReturningPlayerIsPaidAndWelcomed) {
    Economy().activateSlot(0, 0);
    Model().Slots[0].IsAutomated = true;
    const double expected =
        Model().Slots[0].PredictCoinsProduction(TimeSpan::FromHours(10), false, true).ToDouble();
    Play.Quit();

    RelaunchIntoStartRoutine(10 * HOUR);
    // A reference to a running count, taken before the start goes on, so that it catches the
    // welcome.
    const int& welcomes = Count(AnalyticsEvents::SESSION_STARTED);
    Play.Ready();
    EXPECT_NEAR(Model().Slots[0].SoftValue.ToDouble(), expected, expected * 0.01);
    // What is left of 24 hours after 10 away.
    EXPECT_NEAR(Model().NextResetTime, 14 * HOUR, 30);
    EXPECT_EQ(Model().NumApplicationLaunches, 2);
    EXPECT_EQ(Model().NumActiveSlots, 1);
    EXPECT_EQ(welcomes, 1);
}

TEST_F(TimeAwayTest, AfterACrashTheTimePlayedIsNotPaidAgain) {
    Play.Away(10);
    // There is no quit before the relaunch, as in a crash. The save made after five hours of play
    // must carry a new stamp, so only the hour after it is credited, not six.
    Pass(5 * HOUR);
    Broadcast(GameEvents::SAVE_GAME);
    EXPECT_EQ(MinutesCreditedAfterRelaunch(HOUR), 60);
}

TEST_F(TimeAwayTest, AGameClosedWhileMinimisedIsPaidFromThePause) {
    Pause();
    Pass(2 * HOUR);
    // Quitting must keep the stamp of the pause: 2 hours minimised and 1 closed make 180 minutes.
    Play.Quit();
    EXPECT_EQ(MinutesCreditedAfterRelaunch(HOUR), 180);
}

TEST_F(TimeAwayTest, NothingDuringTheStartLosesOrDoublesTheTimeOwed) {
    Play.Quit();
    RelaunchIntoStartRoutine(2 * HOUR);
    // A save made now must keep the old stamp, or the two hours not yet credited would be lost.
    // With one more hour closed and one paused during the next start, 4 are owed, which leaves 20
    // of the 24 until the reset.
    Broadcast(GameEvents::SAVE_GAME);
    Play.Quit();

    RelaunchIntoStartRoutine(HOUR);
    Play.Away(HOUR);
    Play.Ready();
    EXPECT_NEAR(Model().HoursFromLastQuit, 4, 0.01);
    EXPECT_NEAR(Model().NextResetTime, 20 * HOUR, 30);
}

TEST_F(TimeAwayTest, AMissingOrFutureStampIsNoTimeAway) {
    // A default DateTime stands for a missing stamp.
    for (const DateTime stamp : {DateTime{}, Now() + TimeSpan::FromDays(1)}) {
        Model().LastTimeStamp = stamp;
        EXPECT_EQ(Model().TimeAway(), TimeSpan{});
    }
}

TEST_F(TimeAwayTest, ACloudCopyIsTakenOverWithItsTimeAwayUnlessItIsNewerThanTheGame) {
    const auto copy = std::make_shared<GameState>(GameStateManager::GetGameState(Model()));
    copy->HardValue = 777;
    copy->LastTimeStamp = Now() - TimeSpan::FromHours(3);
    copy->SaveVersion = GameConfig::SAVE_VERSION + 1;
    Model().CloudGameState = copy;
    Broadcast(GameEvents::LOAD_FROM_CLOUD);
    Play.Wait(0.5);
    EXPECT_TRUE(Play.Find("SomethingWentWrongPopUp"));
    EXPECT_EQ(Model().HardValue(), 0);

    // The model shares this copy, so the change reaches it without setting it again. The relaunch
    // comes at once, so the 180 minutes are the three hours of the copy's own stamp.
    copy->SaveVersion = GameConfig::SAVE_VERSION;
    Broadcast(GameEvents::LOAD_FROM_CLOUD);
    EXPECT_EQ(MinutesCreditedAfterRelaunch(0), 180);
    EXPECT_EQ(Model().HardValue(), 777);
}
