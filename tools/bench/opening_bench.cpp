#include "bench/opening_bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "app/templates.h"
#include "bench/grown_home.h"
#include "bench/stopwatch.h"
#include "core/model/game_model.h"
#include "engine/scene/templates.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_container_view.h"
#include "shop/screen/shop_view.h"

// The longest frame of a first opening should stay within 16 ms. `drawn_ms` is the longest with its draw
// list, for which whatever is new on the screen is rasterised; that is measured at 1920x1080.
namespace {

constexpr PixelSize OPENING_SCREEN{1920, 1080};
constexpr int OPENING_FRAMES = 3 * Driver::FRAMES_PER_SECOND;

constexpr std::pair<const char*, ShopTabs> SHOP_PAGES[] = {
    {"coins", ShopTabs::Soft},        {"hearts", ShopTabs::Reset},   {"crystals", ShopTabs::Hard},
    {"crystal_packs", ShopTabs::IAP}, {"packages", ShopTabs::Gacha}, {"encyclopedia", ShopTabs::Wiki},
    {"settings", ShopTabs::Settings}};

using Opener = std::function<void(GameView&)>;

void firstOpening(benchmark::State& state, const Opener& open) {
    GrownHome home(OPENING_SCREEN);
    home.Enter();
    GameModel& model = home.Game.Model();
    model.SaveGameStateCurrentTime = model.SaveBackupGameStateCurrentTime = 0;

    double longest = 0;
    double longestDrawn = 0;
    bool hasOpened = false;
    for ([[maybe_unused]] auto round : state) {
        for (int count = 0; count < OPENING_FRAMES; ++count) {
            const double step = SecondsTakenBy([&] {
                if (count == 0) open(GameView::View());
                home.Game.Frame();
            });
            const double drawing = SecondsTakenBy([&home] { home.Game.Engine().BuildDrawList(); });
            longest = std::max(longest, step);
            longestDrawn = std::max(longestDrawn, step + drawing);
            hasOpened |= model.IsPopupDisplayed;
        }
        state.SetIterationTime(longest);
    }
    state.counters["drawn_ms"] = longestDrawn * 1000;
    state.counters["draw_calls"] = static_cast<double>(home.DrawnFrame().Batches.size());
    if (!hasOpened) state.SkipWithError("nothing opened");
}

void addOpening(const std::string& name, const Opener& open) {
    benchmark::RegisterBenchmark(("Open/" + name).c_str(), firstOpening, open)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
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
