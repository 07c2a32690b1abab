#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include "bench/grown_home.h"
#include "core/model/game_model.h"
#include "shell/main_view/game_view.h"

// A frame of the main screen, up to its finished draw list, should take at most 50 microseconds and 10 draw
// calls, and a typical one should allocate nothing.
namespace {

// Long enough for every glyph to have been drawn once, and every buffer to have grown.
constexpr int WARM_UP_FRAMES = 20 * Driver::FRAMES_PER_SECOND;

DrawList RunFrame(Driver& game) {
    game.Frame();
    return game.Engine().BuildDrawList();
}

// A returning player is greeted with popups.
void SettleOnMainScreen(Driver& game) {
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        if (game.Model().IsPopupDisplayed) GameView::View().RemoveAllPopups();
        RunFrame(game);
    }
}

void Frame(benchmark::State& state) {
    GrownHome home;
    GameModel& model = home.Game.Model();
    for (SlotModel& slot : model.Slots) slot.SoftValue = slot.Payout(1, 1, false, false);
    SettleOnMainScreen(home.Game);

    double allocations = 0;
    double allocatingFrames = 0;
    double drawCalls = 0;
    for ([[maybe_unused]] auto round : state) {
        // The timed saves have a benchmark of their own.
        model.SaveGameStateCurrentTime = model.SaveBackupGameStateCurrentTime = 0;

        const std::int64_t before = AllocationCount();
        drawCalls += static_cast<double>(RunFrame(home.Game).Batches.size());
        allocations += static_cast<double>(AllocationCount() - before);
        allocatingFrames += AllocationCount() > before ? 1 : 0;
    }
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["allocating_frames"] = {allocatingFrames, benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = {drawCalls, benchmark::Counter::kAvgIterations};
    if (model.IsPopupDisplayed || !home.Game.Find("SlotOverlay_8/SoftValue"))
        state.SkipWithError("the producing slots were not on screen");
}

BENCHMARK(Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
