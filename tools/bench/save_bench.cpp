#include <benchmark/benchmark.h>

#include "bench/grown_home.h"
#include "core/model/game_model.h"
#include "core/save/game_state_manager.h"
#include "platform/files/data_folder.h"
#include "platform/host/headless_host.h"

// A save should cost at most twice what the disk alone takes for its bytes. The frame pays only for making
// the record and its bytes (`SaveOnFrame`).
namespace {

// With `onFrame`, the writer's work is left out of the time.
void save(benchmark::State& state, bool onFrame) {
    GrownHome home;
    home.Enter();
    FileWriter& writer = home.Game.Host().Platform().Data.Writer();
    for ([[maybe_unused]] auto round : state) {
        GameStateManager::SaveGame(GameModel::Model());
        if (onFrame) state.PauseTiming();
        writer.Finish();
        home.Logged.Clear();
        if (onFrame) state.ResumeTiming();
    }
}

// The same bytes, written, synced and renamed.
void bareWrite(benchmark::State& state) {
    GrownHome home;
    home.Enter();
    DataFolder& data = home.Game.Host().Platform().Data;
    GameStateManager::SaveGame(GameModel::Model());
    data.Writer().Finish();
    const std::string bytes = data.Read(GameStateManager::FILE_NAME).value();
    for ([[maybe_unused]] auto round : state) data.Write(GameStateManager::FILE_NAME, bytes);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

BENCHMARK_CAPTURE(save, whole, false)->Name("Save")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(save, onFrame, true)->Name("SaveOnFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(bareWrite)->Name("BareWrite")->Unit(benchmark::kMicrosecond);

}  // namespace
