#include <benchmark/benchmark.h>

#include "bench/grown_home.h"
#include "core/events/notices.h"
#include "core/model/game_model.h"

// Paying a year away should cost at most one and a half times as much as paying a minute.
namespace {

// The slots are asked directly: a pause would add a save, and one as short as a minute is not paid at all.
void Away(benchmark::State& state, TimeSpan absence) {
    GrownHome home;
    GameModel& model = GameModel::Model();
    const std::vector<SlotModel> before = model.Slots;
    for ([[maybe_unused]] auto round : state) {
        GameModel::Notify(Notices::UPDATE_SLOTS_PROGRESS, absence, true);
        home.Logged.Clear();
    }
    if (model.Slots.front().SoftValue == before.front().SoftValue) state.SkipWithError("nothing was paid");
}

BENCHMARK_CAPTURE(Away, minute, TimeSpan::FromMinutes(1))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Away, year, TimeSpan::FromDays(365))->Unit(benchmark::kMicrosecond);

}  // namespace
