/*
 * Checks that progress survives quits, crashes, a slow disk, a refusing disk and a vanished
 * folder. The fixture installs a save and starts the game on it; a test then changes a value such
 * as the package count, lets a save happen and looks at what was kept. Restart after Quit is an
 * orderly end, while Restart alone stands for a crash and so shows what the last save before it
 * had written.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/save/game_state_manager.h"
#include "engine/events/event_broadcaster.h"
#include "platform/files/data_folder.h"
#include "platform/formats/nrbf.h"
#include "platform/host/headless_host.h"
#include "play/game_test.h"
#include "support/held_sync.h"
#include "support/saves.h"

// A home whose first slot works by itself.
class SavingTest : public GameTest {
protected:
    SavingTest() {
        GameState save =
            SavePastTutorial({{.NumUnits = 5, .IsActive = true, .IsAutomated = true, .AnimalId = 0}});
        save.HardValue = 70;
        // Must be in place before Start, which loads it.
        InstallSave(save);
        Start();
    }

    // The coins that the slot has made, collected or not, and what it makes in that long away.
    double Earned() { return (State().SoftValue + State().Slots[0].SoftValue).ToDouble(); }
    double IncomeAway(double seconds) {
        return Model()
            .Slots[0]
            .PredictCoinsProduction(TimeSpan::FromSeconds(seconds), false, true)
            .ToDouble();
    }
};

TEST_F(SavingTest, ARestartHoldsTheSameRecordPlusTheIncomeOfTheTimeAway) {
    EXPECT_LT(Earned(), IncomeAway(600)) << "a save without a stamp earns nothing";
    Model().GachaPackages = 3;
    const GameState before = State();
    const double earned = Earned();
    Quit();
    Restart(86400);

    const GameState after = State();
    // Earned sums the wallet and the slot, so it does not matter whether coins were collected in
    // between. The margin of ten minutes' income covers the time played around the day away.
    EXPECT_NEAR(Earned() - earned, IncomeAway(86400), IncomeAway(600));
    EXPECT_EQ(after.NumAppLaunces, before.NumAppLaunces + 1);
    EXPECT_EQ(after.HardValue, 70);
    EXPECT_EQ(after.Packages, 3);
    EXPECT_EQ(after.Animals, before.Animals);
}

TEST_F(SavingTest, ACrashKeepsTheLastAutosaveAndPaysNoTimeTwice) {
    Model().GachaPackages = 3;
    Wait(GameRules::SaveGameStateMaxTime * 5 + 1);
    Restart();

    EXPECT_EQ(State().Packages, 3);
    // Five save intervals have gone by, so a stamp left over from the start would give more than
    // five here; under two means that a recent autosave moved it on.
    EXPECT_LT(Model().HoursFromLastQuit * 3600, 2 * GameRules::SaveGameStateMaxTime);
}

TEST_F(SavingTest, ACrashDuringTheStartLosesNoneOfTheTimeAway) {
    Quit();
    Relaunch(86400);
    Wait(0.1);
    // This save comes 0.1 seconds into the start. It must not move the stamp of the last quit, or
    // the crash after it would lose the 24 hours.
    SendEvent("save.game");
    Restart();

    EXPECT_NEAR(Model().HoursFromLastQuit, 24, 0.1);
}

// What the disk itself holds, which the game's own reads do not tell before it is there.
TEST_F(SavingTest, NoFrameWaitsForTheDiskButAPauseAndAQuitDo) {
    const std::string path = Host().Platform().Data.PathOf(GameStateManager::FILE_NAME);
    const auto packagesOnDisk = [&path] { return Nrbf::Read<GameState>(ReadFile(path).value()).Packages; };
    int saves = 0;
    Options.WaitsForTheDisk = false;
    GameObject listener("Listener");
    EventBroadcaster::Get().AddListener(GameEvents::GAME_SAVED, listener, [&saves] { ++saves; });

    Model().GachaPackages = 3;
    {
        // While the write is held at its sync, half a second of frames still runs, and neither the
        // file nor the event may show the save.
        HeldSync held;
        SendEvent("save.game");
        Wait(0.5);
        ASSERT_TRUE(held.Reached(1));
        EXPECT_NE(packagesOnDisk(), 3);
        EXPECT_EQ(saves, 0);
        held.Release();
        // Waits for the writer without running a frame, which separates the moment the file is
        // complete from the moment the game hears of it.
        Host().Platform().Data.Writer().Wait();
        EXPECT_EQ(packagesOnDisk(), 3);
        EXPECT_EQ(saves, 0) << "the game hears of it on its next frame";
        Wait(1.0 / 60);
        EXPECT_EQ(saves, 1);
    }

    // Each sync now takes a tenth of a second, so the file holds the new count right after Pause
    // or Quit only if that call waited. The count is raised before both, so an older file cannot
    // pass.
    const SlowSync slow(std::chrono::milliseconds(100));
    Model().GachaPackages = 4;
    Engine().Handle({HostEvent::Kind::Pause});
    EXPECT_EQ(packagesOnDisk(), 4);
    Engine().Handle({HostEvent::Kind::Resume});
    Model().GachaPackages = 5;
    Quit();
    EXPECT_EQ(packagesOnDisk(), 5);
}

// Whatever the disk refuses, the player hears of it, in one notice, and plays on; the first save that gets
// through holds all of it, and the notice goes.
TEST_F(SavingTest, ADiskThatRefusesTheSaveIsToldUntilASaveGetsThrough) {
    Logged.AllowErrors();
    int packages = 0;
    for (const auto& [error, cause] : {std::pair{ENOSPC, "the disk is full"}, {EROFS, "read-only"}}) {
        SCOPED_TRACE(cause);
        {
            const FileFaults refused(
                [](FileStep, const std::string& path) { return path.ends_with(GameStateManager::FILE_NAME); },
                error);
            Model().GachaPackages = ++packages;
            // One second over the longest gap between autosaves, so at least one attempt falls
            // within the wait.
            Wait(GameRules::SaveGameStateMaxTime + 1);
            ASSERT_TRUE(Sees("SaveTrouble"));
            EXPECT_THAT(TextOf("SaveTrouble/Message"), testing::HasSubstr(cause));
            Model().GachaPackages = ++packages;
            Wait(GameRules::SaveGameStateMaxTime + 1);
            EXPECT_TRUE(Sees("SaveTrouble"));
        }
        Wait(GameRules::SaveGameStateMaxTime + 1);
        EXPECT_FALSE(Sees("SaveTrouble"));
        Restart();
        // The count reaches 2 in the first round and 4 in the second. The value raised while the
        // disk refused must be there, though no Quit came to save it.
        EXPECT_EQ(State().Packages, packages);
    }
}

// The player removes the data folder while the game runs: the next save makes it again.
TEST_F(SavingTest, AFolderRemovedDuringPlayIsMadeAgainByTheNextSave) {
    Model().GachaPackages = 3;
    const std::string folder = Host().Platform().Data.Path();
    std::filesystem::remove_all(folder);
    Wait(GameRules::SaveGameStateMaxTime + 1);
    EXPECT_FALSE(Sees("SaveTrouble"));
    // No Quit here, so what is read back comes from the autosave that had to make the folder.
    Restart();
    EXPECT_EQ(State().Packages, 3);
    EXPECT_TRUE(Model().IsTutorialPassed);
}
