#include <benchmark/benchmark.h>

#include "bench/grown_home.h"
#include "bench/stopwatch.h"
#include "core/model/game_model.h"

// All the work from the launch to the first playable frame should take at most 300 ms. The pictures and
// glyphs are rasterised as for a window, and the fixed waits pass on the virtual clock.
namespace {

constexpr int LAUNCHES = 5;

void start(benchmark::State& state, PixelSize screen) {
    for ([[maybe_unused]] auto round : state) {
        GrownHome home(screen);
        state.SetIterationTime(SecondsTakenBy([&home] {
            home.Game.Launch();
            while (!Game::Exists() || !home.Game.Model().IsInitialized) home.DrawnFrame();
            home.DrawnFrame();
        }));
    }
}

void inLaunches(benchmark::internal::Benchmark* run) {
    run->Iterations(LAUNCHES)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(start, usual, GrownHome::USUAL_SCREEN)->Name("Start")->Apply(inLaunches);
BENCHMARK_CAPTURE(start, full, PixelSize{1920, 1080})->Name("Start/1920x1080")->Apply(inLaunches);
BENCHMARK_CAPTURE(start, huge, PixelSize{3840, 2160})->Name("Start/3840x2160")->Apply(inLaunches);

}  // namespace
