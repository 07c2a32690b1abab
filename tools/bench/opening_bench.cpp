#include "bench/opening_bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include "app/templates.h"
#include "bench/grown_home.h"
#include "bench/stopwatch.h"
#include "core/model/game_model.h"
#include "engine/graphics/pictures.h"
#include "engine/scene/templates.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_container_view.h"
#include "shop/screen/shop_view.h"

// The longest frame of a first opening should stay within 16 ms. `drawn_ms` is the longest with its draw
// list, for which whatever is new on the screen is rasterised, in processor time summed over all threads;
// `frame_ms` is the same frame's work on the wall clock, which is what holds up the screen. `ready_ms`
// is the time on the wall from the opening to the first frame that has every picture and glyph of what
// opened, on frames a 60th of a second apart as in the window, and -1000 if none within 10 seconds; some of
// them may be rough, of a smaller scale, and `sharp_ms` is the same for the first frame that has none. What
// is hidden has had time to be rasterised ahead. The names without a size are at 1920x1080.
namespace {

constexpr PixelSize OPENING_SCREENS[] = {{1920, 1080}, {3840, 2160}};
constexpr int OPENING_FRAMES = 3 * Driver::FRAMES_PER_SECOND;
constexpr double LONGEST_WAIT = 10;  // seconds on the wall for what opened to be whole
constexpr auto FRAME = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(1.0 / Driver::FRAMES_PER_SECOND));

constexpr std::pair<const char*, ShopTabs> SHOP_PAGES[] = {
    {"coins", ShopTabs::Soft},        {"hearts", ShopTabs::Reset},   {"crystals", ShopTabs::Hard},
    {"crystal_packs", ShopTabs::IAP}, {"packages", ShopTabs::Gacha}, {"encyclopedia", ShopTabs::Wiki},
    {"settings", ShopTabs::Settings}};

using Opener = std::function<void(GameView&)>;

double wallSecondsTakenBy(const std::function<void()>& work) {
    const auto begun = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
}

void firstOpening(benchmark::State& state, PixelSize screen, const Opener& open) {
    GrownHome home(screen);
    home.Enter();
    constexpr int QUIET_FRAMES = 2 * Driver::FRAMES_PER_SECOND;
    for (int quiet = 0; quiet < QUIET_FRAMES;) {
        home.DrawnFrame();
        quiet = home.Game.Engine().Pictures().IsSettled() ? quiet + 1 : 0;
    }
    GameModel& model = home.Game.Model();
    model.SaveGameStateCurrentTime = model.SaveBackupGameStateCurrentTime = 0;

    double longest = 0;
    double longestDrawn = 0;
    double longestOnWall = 0;
    double readySeconds = -1;
    double sharpSeconds = -1;
    bool hasOpened = false;
    for ([[maybe_unused]] auto round : state) {
        const auto opened = std::chrono::steady_clock::now();
        const auto sinceOpened = [opened] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count();
        };
        auto frameDue = opened;
        for (int count = 0; count < OPENING_FRAMES ||
                            ((readySeconds < 0 || sharpSeconds < 0) && sinceOpened() < LONGEST_WAIT);
             ++count) {
            std::this_thread::sleep_until(frameDue);
            frameDue = std::max(frameDue + FRAME, std::chrono::steady_clock::now());
            double step = 0;
            double drawing = 0;
            longestOnWall = std::max(longestOnWall, wallSecondsTakenBy([&] {
                                         step = SecondsTakenBy([&] {
                                             if (count == 0) open(GameView::View());
                                             home.Game.Frame();
                                         });
                                         drawing =
                                             SecondsTakenBy([&home] { home.Game.Engine().BuildDrawList(); });
                                     }));
            longest = std::max(longest, step);
            longestDrawn = std::max(longestDrawn, step + drawing);
            hasOpened |= model.IsPopupDisplayed;
            if (readySeconds < 0 && count >= 2 && model.IsPopupDisplayed && home.Game.Engine().IsDrawnWhole())
                readySeconds = sinceOpened();
            if (sharpSeconds < 0 && count >= 2 && model.IsPopupDisplayed && home.Game.Engine().IsDrawnSharp())
                sharpSeconds = sinceOpened();
        }
        state.SetIterationTime(longest);
    }
    state.counters["drawn_ms"] = longestDrawn * 1000;
    state.counters["frame_ms"] = longestOnWall * 1000;
    state.counters["ready_ms"] = readySeconds * 1000;
    state.counters["sharp_ms"] = sharpSeconds * 1000;
    state.counters["draw_calls"] = static_cast<double>(home.DrawnFrame().Batches.size());
    if (!hasOpened) state.SkipWithError("nothing opened");
}

void addOpening(const std::string& name, const Opener& open) {
    for (const PixelSize screen : OPENING_SCREENS) {
        const std::string size = screen == OPENING_SCREENS[0] ? std::string()
                                                              : std::to_string(screen.Width) + "x" +
                                                                    std::to_string(screen.Height) + "/";
        benchmark::RegisterBenchmark(("Open/" + size + name).c_str(), firstOpening, screen, open)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

bool isPopup(const std::string& templateName) {
    return templateName.find("Popup") != std::string::npos || templateName.find("PopUp") != std::string::npos;
}

}  // namespace

void RegisterOpeningBenchmarks() {
    for (const auto& [name, page] : SHOP_PAGES) {
        addOpening(std::string("Shop/") + name, [tab = page](GameView& view) {
            view.ShowShopView();
            view.ShopView->OpenShopTab(tab);
        });
    }
    addOpening("Package", [](GameView& view) { view.ShowGachaView(); });

    Templates templates;
    RegisterTemplates(templates);
    for (const std::string& name : templates.Names()) {
        if (isPopup(name))
            addOpening(name, [name](GameView& view) { view.PopUpContainerView->ShowPopup(name, {}, {}); });
    }
}
