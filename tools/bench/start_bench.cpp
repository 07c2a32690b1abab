#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "bench/grown_home.h"
#include "bench/stopwatch.h"
#include "core/model/game_model.h"
#include "engine/graphics/pictures.h"
#include "platform/files/files.h"
#include "platform/host/headless_host.h"

// All the work from the launch to the first playable frame should take at most 300 ms. The pictures and
// glyphs are rasterised as for a window, and the fixed waits pass on the virtual clock.
namespace {

constexpr int LAUNCHES = 5;

// The preloader's reading time and the two settling times of the start routine.
constexpr double FIXED_WAITS = 2.5 + 0.25 + 0.7;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point then) {
    return std::chrono::duration<double>(Clock::now() - then).count();
}

bool isStarted(GrownHome& home) {
    return Game::Exists() && home.Game.Model().IsInitialized;
}

// With every picture of the room, and of whatever greets the player.
bool isWhole(GrownHome& home) {
    return isStarted(home) && home.Game.Engine().IsDrawnWhole();
}

// The time is the processor's, summed over all threads. `wall_ms` is what the player waits: pictures
// rasterised side by side shorten it, and a busy machine lengthens it.
void start(benchmark::State& state, PixelSize screen) {
    double wallSeconds = 0;
    for ([[maybe_unused]] auto round : state) {
        GrownHome home(screen);
        const auto begun = Clock::now();
        state.SetIterationTime(SecondsTakenBy([&home] {
            home.Game.Launch();
            while (!isWhole(home)) home.DrawnFrame();
            home.DrawnFrame();
        }));
        wallSeconds += secondsSince(begun);
    }
    state.counters["wall_ms"] = {wallSeconds * 1000, benchmark::Counter::kAvgIterations};
}

// The start as a window runs it: a frame every 60th of a second, or later when one takes longer, and the
// clock moved by the time that passed. `longest_frame_ms` is the longest frame's work with its drawing,
// from the first frame of the preloader until every picture of the room and of the popups that greet the
// player is there. `after_waits_ms` is by how much the first playable frame, which has every picture of the
// room, comes later than the fixed waits of the start, counted from the launch; a popup that waits for its
// pictures may follow, and `whole_after_waits_ms` is the same for the first frame that has them all. The
// launch before the first frame is `launch_ms`, and `worst_after_waits_ms` the latest first playable frame of
// all the launches. The `SlowSync` forms take 100 ms more for every sync of a file written, which no frame
// should wait for; the `FirstLaunch` forms start on no save, as a new player does.
void pacedStart(benchmark::State& state, PixelSize screen, int slowSyncMilliseconds = 0,
                bool isFirstLaunch = false) {
    std::optional<SlowSync> slowDisk;
    if (slowSyncMilliseconds > 0) slowDisk.emplace(std::chrono::milliseconds(slowSyncMilliseconds));
    constexpr auto FRAME =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    double launchSeconds = 0;
    double longestSeconds = 0;
    double afterWaitsSeconds = 0;
    double worstAfterWaitsSeconds = 0;
    double wholeAfterWaitsSeconds = 0;
    for ([[maybe_unused]] auto round : state) {
        GrownHome home(screen, isFirstLaunch);
        const auto begun = Clock::now();
        home.Game.Launch();
        launchSeconds += secondsSince(begun);

        // As in the window, the first frame comes at once.
        auto frameDue = Clock::now() - FRAME;
        auto last = Clock::now();
        double longest = 0;
        double playable = 0;
        do {
            frameDue = std::max(frameDue + FRAME, Clock::now());
            std::this_thread::sleep_until(frameDue);
            const auto now = Clock::now();
            const std::chrono::duration<double> elapsed = now - last;
            last = now;
            home.Game.Host().Time().Advance(TimeSpan::FromSeconds(elapsed.count()));
            home.Game.Engine().Step(static_cast<float>(elapsed.count()));
            home.Game.Engine().BuildDrawList();
            longest = std::max(longest, secondsSince(now));
            if (playable == 0 && isStarted(home) && home.Game.Engine().IsDrawnWholeButForAwaited())
                playable = secondsSince(begun);
        } while (!isWhole(home));
        state.SetIterationTime(secondsSince(begun));
        longestSeconds = std::max(longestSeconds, longest);
        afterWaitsSeconds += playable - FIXED_WAITS;
        worstAfterWaitsSeconds = std::max(worstAfterWaitsSeconds, playable - FIXED_WAITS);
        wholeAfterWaitsSeconds += secondsSince(begun) - FIXED_WAITS;
    }
    state.counters["launch_ms"] = {launchSeconds * 1000, benchmark::Counter::kAvgIterations};
    state.counters["longest_frame_ms"] = longestSeconds * 1000;
    state.counters["after_waits_ms"] = {afterWaitsSeconds * 1000, benchmark::Counter::kAvgIterations};
    state.counters["worst_after_waits_ms"] = worstAfterWaitsSeconds * 1000;
    state.counters["whole_after_waits_ms"] = {wholeAfterWaitsSeconds * 1000,
                                              benchmark::Counter::kAvgIterations};
}

void inLaunches(benchmark::internal::Benchmark* run) {
    run->Iterations(LAUNCHES)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(start, usual, GrownHome::USUAL_SCREEN)->Name("Start")->Apply(inLaunches);
BENCHMARK_CAPTURE(start, full, PixelSize{1920, 1080})->Name("Start/1920x1080")->Apply(inLaunches);
BENCHMARK_CAPTURE(start, huge, PixelSize{3840, 2160})->Name("Start/3840x2160")->Apply(inLaunches);
BENCHMARK_CAPTURE(pacedStart, full, PixelSize{1920, 1080})->Name("PacedStart/1920x1080")->Apply(inLaunches);
BENCHMARK_CAPTURE(pacedStart, huge, PixelSize{3840, 2160})->Name("PacedStart/3840x2160")->Apply(inLaunches);
BENCHMARK_CAPTURE(pacedStart, slow, PixelSize{1920, 1080}, 100)
    ->Name("PacedStart/1920x1080/SlowSync")
    ->Apply(inLaunches);
BENCHMARK_CAPTURE(pacedStart, new_full, PixelSize{1920, 1080}, 0, true)
    ->Name("PacedStart/1920x1080/FirstLaunch")
    ->Apply(inLaunches);
BENCHMARK_CAPTURE(pacedStart, new_huge, PixelSize{3840, 2160}, 0, true)
    ->Name("PacedStart/3840x2160/FirstLaunch")
    ->Apply(inLaunches);

}  // namespace
