/*
 * Checks the clock that runs on uptime and the frame timer that announces a sleep, both on a
 * virtual machine time. Clocks made on the same data folder stand for restarts of the game, and a
 * changed boot id stands for a restart of the machine.
 */
#include <gtest/gtest.h>

#include "platform/files/data_folder.h"
#include "platform/files/temporary_folder.h"
#include "platform/time/frame_time.h"
#include "platform/time/uptime_clock.h"

namespace {

class BootedMachine : public VirtualTime {
public:
    using VirtualTime::VirtualTime;
    std::string BootId() const override { return Boot; }

    std::string Boot = "first";
};

class Clocks : public testing::Test {
protected:
    const DateTime NOON = DateTime::FromCivil(2030, 1, 15, 12);
    const DateTime NEXT_YEAR = DateTime::FromCivil(2031, 1, 1);
    const TimeSpan HOUR = TimeSpan::FromHours(1);

    // The order matters: Data takes the path of Folder, and Machine starts at NOON, so those have
    // to be built first.
    TemporaryFolder Folder;
    DataFolder Data{Folder.Path()};
    BootedMachine Machine{NOON};
};

}  // namespace

TEST_F(Clocks, SettingTheWallClockMovesTheUptimeClockOnlyAfterAReboot) {
    const UptimeClock running(Machine, Data);
    Machine.Advance(HOUR);
    Machine.SetLocalTime(NEXT_YEAR);
    EXPECT_EQ(running.Now(), NOON + HOUR);
    // A new clock still agrees with the running one, because it finds the boot time kept in the
    // data folder.
    EXPECT_EQ(UptimeClock(Machine, Data).Now(), NOON + HOUR) << "after a restart of the game";

    Machine.Boot = "second";
    EXPECT_EQ(UptimeClock(Machine, Data).Now(), NEXT_YEAR);
}

TEST_F(Clocks, ADamagedBootTimeGivesWayToTheWallClock) {
    // The boot id matches, so it is the broken date that has to be noticed.
    Data.Write("boot.time", "first 2030-13");
    EXPECT_EQ(UptimeClock(Machine, Data).Now(), NOON);
}

TEST_F(Clocks, ASleepIsAnnouncedAsOfTheFrameBeforeIt) {
    FrameTime frames(Machine);
    const UptimeClock clock(frames, Data);
    std::vector<DateTime> pauses;
    const auto pause = [&] { pauses.push_back(clock.Now()); };

    const TimeSpan slowFrame = TimeSpan::FromSeconds(0.5);
    Machine.Advance(slowFrame);
    EXPECT_EQ(frames.Tick(pause), slowFrame);
    Machine.Advance(HOUR);
    frames.Tick(pause);

    // There is one entry: half a second is an ordinary slow frame, while the hour counts as a
    // sleep. The callback ran before the frame time moved on, so it saw the time of the previous
    // frame.
    EXPECT_EQ(pauses, std::vector{NOON + slowFrame});
    EXPECT_EQ(clock.Now(), NOON + slowFrame + HOUR);
}
