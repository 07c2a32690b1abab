/*
 * Starts the whole application on a balance table cut to 1000 bytes, and checks that the start
 * ends with a reason and that quitting then leaves the save untouched. The fixture fills a
 * temporary folder with links to the real resources and the damaged table, and StartAndQuit runs
 * the game on it.
 */
#include "app/application.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "core/balance/communicator.h"
#include "core/save/game_state_manager.h"
#include "platform/files/resources.h"
#include "platform/files/temporary_folder.h"
#include "support/host_test.h"

// The game on the real resources, but for balance tables that are cut short.
class DamagedBalanceTest : public HostTest {
protected:
    DamagedBalanceTest() {
        const std::filesystem::path real = Resources::DefaultFolder();
        for (const std::filesystem::path& path : std::filesystem::directory_iterator(real)) {
            // The balance table must not be linked, or the write below would go through the link
            // into the real resource.
            if (path.filename() != Communicator::RESOURCE_NAME)
                std::filesystem::create_symlink(path, _folder.PathOf(path.filename().string()));
        }
        std::ofstream(_resources.PathOf(Communicator::RESOURCE_NAME), std::ios::binary)
            << Resources().Load(Communicator::RESOURCE_NAME, 1000).value();
    }

    // Why the start ended. The game is then told to quit, which is when it would save.
    std::string StartAndQuit() {
        const Platform& host = Host.Platform();
        // Only the resources are swapped. The data folder stays the host's, so the test can see
        // what quitting wrote there.
        Platform platform{host.Renderer, host.Rasterizer, host.Audio, _resources,  host.Data,
                          host.Settings, host.Device,     host.Clock, host.Uptime, host.Random};
        Application application(platform, {.ScreenSize = SCREEN});
        try {
            // Gives the start up to 60 seconds of game time to fail.
            for (int frame = 0; frame < 600; ++frame) application.Engine().Step(0.1F);
        } catch (const BalanceError& error) {
            application.Engine().Handle({HostEvent::Kind::Quit});
            return error.what();
        }
        return "it did not end";
    }

private:
    // Must be declared before _resources, which is constructed from its path.
    TemporaryFolder _folder;
    Resources _resources{_folder.Path()};
};

TEST_F(DamagedBalanceTest, EndsTheStartWithAReasonAndLeavesTheSavesAlone) {
    DataFolder& data = Host.Platform().Data;
    data.Write(GameStateManager::FILE_NAME, "the player's progress");

    EXPECT_THAT(StartAndQuit(), testing::HasSubstr("game_balance cannot be loaded"));
    EXPECT_EQ(data.Read(GameStateManager::FILE_NAME), "the player's progress");
    EXPECT_FALSE(data.Exists(GameStateManager::FILE_NAME_BACKUP));
}
