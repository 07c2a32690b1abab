#pragma once

#include <gmock/gmock.h>

#include "core/balance/communicator.h"
#include "core/events/analytics_events.h"
#include "core/model/game_model.h"
#include "core/save/game_state.h"
#include "core/save/game_state_manager.h"
#include "engine/events/event_broadcaster.h"
#include "platform/formats/nrbf.h"
#include "support/engine_test.h"

// Models on the real tables with no game around them, and the events that their saves broadcast.
class SaveFixture : public EngineTest {
protected:
    static constexpr std::string_view MAIN = GameStateManager::FILE_NAME;
    static constexpr std::string_view BACKUP = GameStateManager::FILE_NAME_BACKUP;

    SaveFixture() {
        using namespace AnalyticsEvents;
        for (const Event<> event : {SAVE_FILE_CORRUPTED, BACKUP_SAVE_FILE_CORRUPTED, SAVE_FILE_WRITE_FAILED,
                                    BACKUP_SAVE_FILE_WRITE_FAILED}) {
            Engine.Events().AddListener(event, World(), [this, event] { Heard.emplace_back(event.Name); });
        }
    }

    // A new model that has loaded whatever the data folder holds, and written what the load writes.
    GameModel& Load() {
        GameModel& model = World().AddChild("Model").Add<GameModel>();
        model.SetData(Tables);
        Data.Writer().Finish();
        return model;
    }

    GameModel& Load(const GameState& state) {
        Data.Write(MAIN, Nrbf::Write(state));
        return Load();
    }

    GameState NewGame() { return GameStateManager::GetGameState(Load()); }
    GameState StoredIn(std::string_view file) { return Nrbf::Read<GameState>(Data.Read(file).value()); }

    DataFolder& Data = Host.Platform().Data;
    const BalanceTables Tables = Communicator::GetInfo(Host.Platform().Resources);
    std::vector<std::string> Heard;
};
