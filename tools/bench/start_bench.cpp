#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/grown_home.h"
#include "bench/stopwatch.h"
#include "core/model/game_model.h"

// All the work from the launch to the first playable frame should take at most 300 ms. The pictures and
// glyphs are rasterised as for a window, and the fixed waits pass on the virtual clock.
namespace {

constexpr int LAUNCHES = 5;

// The time is the processor's, summed over all threads. `wall_ms` is what the player waits: pictures
// rasterised side by side shorten it, and a busy machine lengthens it.
void start(benchmark::State& state, PixelSize screen) {
    double wallSeconds = 0;
    for ([[maybe_unused]] auto round : state) {
        GrownHome home(screen);
        const auto begun = std::chrono::steady_clock::now();
        state.SetIterationTime(SecondsTakenBy([&home] {
            home.Game.Launch();
            while (!Game::Exists() || !home.Game.Model().IsInitialized) home.DrawnFrame();
            home.DrawnFrame();
        }));
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    }
    state.counters["wall_ms"] = {wallSeconds * 1000, benchmark::Counter::kAvgIterations};
}

void inLaunches(benchmark::internal::Benchmark* run) {
    run->Iterations(LAUNCHES)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(start, usual, GrownHome::USUAL_SCREEN)->Name("Start")->Apply(inLaunches);
BENCHMARK_CAPTURE(start, full, PixelSize{1920, 1080})->Name("Start/1920x1080")->Apply(inLaunches);
BENCHMARK_CAPTURE(start, huge, PixelSize{3840, 2160})->Name("Start/3840x2160")->Apply(inLaunches);

}  // namespace
