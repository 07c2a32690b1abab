#include <benchmark/benchmark.h>

#include "bench/grown_home.h"
#include "bench/stopwatch.h"
#include "core/model/game_model.h"
#include "platform/host/headless_host.h"
#include "shell/main_view/game_view.h"

// Coming back after a year should cost at most one and a half times as much as after a minute. Measured are
// the resume and the frame after it. A pause of up to two minutes is not paid, so three minutes is the
// shortest here that does all the work of a year.
namespace {

constexpr int RETURNS = 200;

void away(benchmark::State& state, TimeSpan absence) {
    GrownHome home;
    home.Enter();
    Engine& engine = home.Game.Engine();
    for ([[maybe_unused]] auto round : state) {
        engine.Handle({HostEvent::Kind::Pause});
        home.Game.Host().Time().Advance(absence);
        // A window's frame hands its files to the writer and goes on; the disk is waited for after.
        home.Game.Options.WaitsForTheDisk = false;
        state.SetIterationTime(SecondsTakenBy([&] {
            engine.Handle({HostEvent::Kind::Resume});
            home.Game.Frame();
        }));
        home.Game.Options.WaitsForTheDisk = true;
        home.Game.Host().Platform().Data.Writer().Wait();

        GameView::View().RemoveAllPopups();
        home.Game.Model().SaveGameStateCurrentTime = home.Game.Model().SaveBackupGameStateCurrentTime = 0;
        home.Game.Wait(1);
        home.Logged.Clear();
    }
}

void inReturns(benchmark::internal::Benchmark* run) {
    run->Iterations(RETURNS)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(away, minute, TimeSpan::FromMinutes(1))->Name("Away/minute")->Apply(inReturns);
BENCHMARK_CAPTURE(away, paid, TimeSpan::FromMinutes(3))->Name("Away/three_minutes")->Apply(inReturns);
BENCHMARK_CAPTURE(away, year, TimeSpan::FromDays(365))->Name("Away/year")->Apply(inReturns);

}  // namespace
