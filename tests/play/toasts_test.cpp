/*
 * Sends hint and level events into a running game and checks which toasts are on screen at given
 * moments. Toasts and PlayerLevels are two names for the same fixture and serve to group the
 * tests. Times are counted from the broadcast, so a change to how long a toast stays moves the
 * waits here.
 */
#include "core/controller/game_controller.h"
#include "core/economy/slot_controller.h"
#include "core/events/game_events.h"
#include "core/events/slot_events.h"
#include "play/game_test.h"
#include "shell/localization/localization_manager.h"

using Toasts = GameTest;
using PlayerLevels = GameTest;

TEST_F(Toasts, AFourthPushesTheOldestOutAndTheRestLeaveInTheirTime) {
    Start();
    Broadcast(GameEvents::SHOW_HINT, "TaskHint");
    Wait(0.5);
    EXPECT_EQ(TextOf("TaskHint"), "Task done!");
    // Together with TaskHint these make four, one more than may stay.
    for (const char* name : {"SoftCurrencyHint", "PackageHint", "PermanentMultiplierHint"})
        Broadcast(GameEvents::SHOW_CURRENCY_HINT, name, "+2");
    Wait(0.7);
    EXPECT_FALSE(Sees("TaskHint"));

    // The three were sent together. The first is still there after 0.7 + 2.2 = 2.9 seconds and the
    // last is gone after 3.6, so a toast's time must lie between the two.
    Wait(2.2);
    EXPECT_EQ(TextOf("SoftCurrencyHint"), "+2");
    Wait(0.7);
    EXPECT_FALSE(Sees("PermanentMultiplierHint"));
}

TEST_F(Toasts, AMilestoneShowsItsShorterCycleAsAFactor) {
    Start();
    Broadcast(SlotEvents::ACTIVATE_SLOT, 0, 0);
    // The event is raised by hand, so the test need not play its way to a milestone.
    GameController::Controller().SlotController->MilestoneReached.Invoke(0,
                                                                         {0, 2, 0.5F, 1, "Milestone.Speed"});
    Wait(0.5);
    EXPECT_EQ(TextOf("SlotHint"), "Speed x2!");
}

TEST_F(PlayerLevels, TheToastKeepsClearOfAPopupsCloseButton) {
    Start();
    Broadcast(GameEvents::LEVEL_UP);
    Back();
    Wait(1);
    EXPECT_GT(Find("LevelUpHint/Toast").value().Area.Min.X, Find("ExitPopUp/Close").value().Area.Max.X);
}

TEST_F(PlayerLevels, EachLevelPaysOnceAndTheRanksStartAgainAfterTheLast) {
    Start();
    const auto ranks = static_cast<std::uint32_t>(Model().PlayerRanks.size());
    // The row is (level - 1) modulo the number of ranks: level 2 shows row 1, the last rank's
    // level shows the last row, and the level after it is back at row 0.
    for (const auto& [level, row] : {std::pair{2U, 1U}, {ranks, ranks - 1}, {ranks + 1, 0U}}) {
        SCOPED_TRACE(level);
        const double crystals = Model().HardValue();
        const std::string rank = Localize(Model().PlayerRanks[row].Rank);
        Model().PlayerLevel = level - 1;
        // One point over the level's threshold, with the player set one level below, gains exactly
        // one level.
        Model().SetPlayerXP(Model().GetLevelXP(level) + 1);
        Wait(1);
        EXPECT_EQ(Model().PlayerLevel, level);
        EXPECT_EQ(Model().HardValue(), crystals + 15);
        EXPECT_EQ(TextOf("LevelUpHint/Rank"), rank);
        EXPECT_EQ(TextOf("PlayerRank"), rank);
        EXPECT_FALSE(Model().IsLevelGained);
    }
    EXPECT_TRUE(IsGoneSoon("LevelUpHint"));
    // The flag stays down while the toast is up and rises once it has gone.
    EXPECT_TRUE(Model().IsLevelGained);

    EXPECT_TRUE(IsGoneSoon("PlayerRank"));
    Tap("PlayerLevel");
    EXPECT_TRUE(SeesSoon("PlayerRank", 0.5));
}
