#include <benchmark/benchmark.h>

#include <string>

#include "bench/allocation_count.h"
#include "bench/grown_home.h"
#include "core/model/game_model.h"

// A frame of the main screen, up to its finished draw list, should take at most 50 microseconds and 10 draw
// calls, and a typical one should allocate nothing.
namespace {

// Long enough for every glyph to have been drawn once, and every buffer to have grown.
constexpr int WARM_UP_FRAMES = 20 * Driver::FRAMES_PER_SECOND;

// Few enough for the screen to stay as it is: the hot offer, for one, runs out.
constexpr int MEASURED_FRAMES = 120 * Driver::FRAMES_PER_SECOND;

constexpr const char* FULL_SCREEN[] = {"SlotOverlay_0/SoftValue",
                                       "SlotOverlay_8/SoftValue",
                                       "ShopButton",
                                       "GachaButton",
                                       "EditButton",
                                       "ResetButton",
                                       "DailyRewardsButton",
                                       "DailyTasksButton",
                                       "SubscriptionButton",
                                       "ShortTermBonusButton",
                                       "InviteFriendsButton",
                                       "Jukebox",
                                       "Clock",
                                       "WikiBook"};

void requireFullScreen(benchmark::State& state, Driver& game) {
    for (const char* name : FULL_SCREEN) {
        if (!game.Find(name)) state.SkipWithError((std::string(name) + " was not on screen").c_str());
    }
}

void frame(benchmark::State& state, PixelSize screen) {
    GrownHome home(screen);
    home.Enter();
    for (int count = 0; count < WARM_UP_FRAMES; ++count) home.DrawnFrame();

    GameModel& model = home.Game.Model();
    double allocations = 0;
    double allocatingFrames = 0;
    double drawCalls = 0;
    for ([[maybe_unused]] auto round : state) {
        // The timed saves have a benchmark of their own.
        model.SaveGameStateCurrentTime = model.SaveBackupGameStateCurrentTime = 0;

        const std::int64_t before = AllocationCount();
        drawCalls += static_cast<double>(home.DrawnFrame().Batches.size());
        allocations += static_cast<double>(AllocationCount() - before);
        allocatingFrames += AllocationCount() > before ? 1 : 0;
    }
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["allocating_frames"] = {allocatingFrames, benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = {drawCalls, benchmark::Counter::kAvgIterations};
    requireFullScreen(state, home.Game);
}

void inFrames(benchmark::internal::Benchmark* run) {
    run->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(frame, usual, GrownHome::USUAL_SCREEN)->Name("Frame")->Apply(inFrames);
BENCHMARK_CAPTURE(frame, full, PixelSize{1920, 1080})->Name("Frame/1920x1080")->Apply(inFrames);
BENCHMARK_CAPTURE(frame, huge, PixelSize{3840, 2160})->Name("Frame/3840x2160")->Apply(inFrames);

}  // namespace
