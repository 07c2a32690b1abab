/*
 * Builds the save of a well-advanced game and drives the game from it for the benchmarks. The
 * constructor installs the save, Enter launches the game and lets the main screen settle, and
 * DrawnFrame then gives one frame at a time. The save has to be in place before the launch.
 */
#include "bench/grown_home.h"

#include <numeric>

#include "core/balance/tutorial_steps.h"
#include "core/config/game_config.h"
#include "core/model/game_rules.h"
#include "core/save/game_state.h"
#include "shell/main_view/game_view.h"

namespace {

constexpr int UNITS_PER_SLOT = 200;
constexpr int ITEMS_BOUGHT = 200;
constexpr int PACKAGES = 5;

// Long enough for the buttons to have slid in.
constexpr int SETTLING_FRAMES = 6 * Driver::FRAMES_PER_SECOND;

GameState grownState(DateTime now) {
    GameState state;
    state.SaveVersion = GameConfig::SAVE_VERSION;
    state.Locale = Localization::Language::English;
    state.IsFirstRun = false;
    state.IsTutorialPassed = true;
    state.CurrentTutorilStep = static_cast<int>(TUTORIAL_STEPS.back());
    // Ten minutes before the driver's own clock, so the absence is the same on every run.
    state.LastTimeStamp = now - TimeSpan::FromMinutes(10);
    state.SoftValue = state.SoftValueOverall = 1e30;
    state.Packages = PACKAGES;
    state.IslongTermBonusActive = true;
    state.LongTermBonusMultiplier = 2;
    state.LongTermBonusDuration = TimeSpan::FromDays(1).TotalSeconds();
    state.IsFreeCrystalsFirstActivated = state.IsFreeCrystalsActive = true;
    state.MostSlotsUnlocked = GameRules::NumSlots;
    for (int id = 0; id < GameRules::NumSlots; ++id) {
        // Each slot gets a different animal, numbered like the slot.
        state.Slots.push_back({.SoftValue = 1e9,
                               .NumUnits = UNITS_PER_SLOT,
                               .IsActive = true,
                               .IsAutomated = true,
                               .AnimalId = id});
    }
    state.UsedShopBonuses.resize(ITEMS_BOUGHT);
    // The bought items get the ids 1 to 200, each once.
    std::iota(state.UsedShopBonuses.begin(), state.UsedShopBonuses.end(), 1);
    return state;
}

DriverOptions optionsFor(PixelSize screen) {
    DriverOptions options;
    options.Host.Size = screen;
    return options;
}

}  // namespace

GrownHome::GrownHome(PixelSize screen, bool isFirstLaunch) : Game(optionsFor(screen)) {
    // A first launch skips this and so starts on no save.
    if (!isFirstLaunch) Game.InstallSave(grownState(Game.Options.Now));
}

void GrownHome::Enter() {
    Game.Launch();
    Game.Ready();
    for (int frame = 0; frame < SETTLING_FRAMES; ++frame) {
        // Cleared before every frame, as a popup may open at any time while the screen settles.
        GameView::View().RemoveAllPopups();
        DrawnFrame();
    }
}

DrawList GrownHome::DrawnFrame() {
    Game.Frame();
    return Game.Engine().BuildDrawList();
}
