#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <random>

#include "core/save/save_fixture.h"
#include "engine/engine.h"
#include "platform/files/data_folder.h"
#include "platform/files/files.h"

// Each save holds one package more than the one before, so that a loaded game tells which save it came from.
class InterruptedSave : public SaveFixture {
protected:
    // Tells of each save through the pipe once it is on the disk, and never returns.
    [[noreturn]] static void SaveUntilKilled(GameModel& model, int pipe) {
        while (true) {
            ++model.GachaPackages;
            bool isSaved = false;
            GameStateManager::SaveGame(model, [&isSaved](bool saved) { isSaved = saved; });
            Writer().Finish();
            if (!isSaved || write(pipe, "+", 1) != 1) _exit(1);
            GameStateManager::SaveGameBackup(model);
            Writer().Finish();
        }
    }

    static FileWriter& Writer() { return Engine::Get().Host().Data.Writer(); }

    // Kills a process that long after its first save, and counts the saves that it had finished.
    static int KillWhileSaving(GameModel& model, useconds_t microseconds) {
        // The child must not write beside this process.
        Writer().Finish();
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t saver = fork();
        if (saver < 0) throw std::runtime_error("cannot start a process");
        if (saver == 0) SaveUntilKilled(model, ends[1]);
        close(ends[1]);

        int saves = 0;
        for (char sign = 0; read(ends[0], &sign, 1) == 1;) {
            if (++saves > 1) continue;
            usleep(microseconds);
            kill(saver, SIGKILL);
        }
        close(ends[0]);
        int status = 0;
        waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the process ended by itself";
        return saves;
    }

    // How long one round of saving both files takes on this disk, so that a kill can fall anywhere in one.
    static useconds_t TimeOneRound(GameModel& model) {
        constexpr int ROUNDS = 5;
        const auto start = std::chrono::steady_clock::now();
        for (int round = 0; round < ROUNDS; ++round) {
            GameStateManager::SaveGame(model);
            Writer().Finish();
            GameStateManager::SaveGameBackup(model);
            Writer().Finish();
        }
        const auto took = std::chrono::steady_clock::now() - start;
        return std::chrono::duration_cast<std::chrono::microseconds>(took / ROUNDS).count() + 1;
    }

    std::ptrdiff_t CountFiles() const {
        return std::distance(std::filesystem::directory_iterator(Data.Path()), {});
    }
};

TEST_F(InterruptedSave, AKillAtAnyMomentLeavesTheLastSaveOrTheNewOneAndNoGrowingLitter) {
    constexpr int KILLS = 40;
    GameModel& model = Load(NewGame());
    const auto files = CountFiles();
    const useconds_t round = TimeOneRound(model);
    std::minstd_rand moments(testing::UnitTest::GetInstance()->random_seed());

    // The first save is done when the clock starts, so a kill falls in the backup's write or the next save's.
    for (int kill = 0; kill < KILLS; ++kill) {
        const int finished = model.GachaPackages + KillWhileSaving(model, moments() % round);
        EXPECT_GE(StoredIn(BACKUP).Packages, finished - 1);
        GameStateManager::LoadGame(model);
        ASSERT_THAT(model.GachaPackages, testing::AnyOf(finished, finished + 1));
    }
    EXPECT_THAT(Heard, testing::IsEmpty());
    Writer().Finish();  // or the load's own backup may be caught halfway
    EXPECT_LE(CountFiles(), files + 1);
}

TEST_F(InterruptedSave, WhicheverFileOperationFailsTheNextStartHasAWholeRecord) {
    Logged.ExpectError("cannot write");
    GameModel& model = Load(NewGame());
    const auto files = CountFiles();

    for (FileStep failing : {FileStep::Create, FileStep::Write, FileStep::Sync, FileStep::Rename}) {
        for (const std::string_view file : {MAIN, BACKUP}) {
            SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(failing) << " of " << file);
            const int previous = model.GachaPackages++;
            {
                const FileFaults fault([&](FileStep step, const std::string& path) {
                    return step == failing && path.ends_with(file);
                });
                std::optional<bool> isSaved;
                GameStateManager::SaveGame(model, [&isSaved](bool saved) { isSaved = saved; });
                GameStateManager::SaveGameBackup(model);
                Writer().Finish();
                EXPECT_EQ(isSaved, file != MAIN);
            }
            EXPECT_EQ(StoredIn(file).Packages, previous);
            EXPECT_EQ(CountFiles(), files);
            GameStateManager::LoadGame(model);
            Writer().Finish();
            EXPECT_EQ(model.GachaPackages, file == MAIN ? previous : previous + 1);
        }
    }
}
