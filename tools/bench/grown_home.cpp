#include "bench/grown_home.h"

#include <numeric>

#include "core/balance/tutorial_steps.h"
#include "core/config/game_config.h"
#include "core/model/game_rules.h"
#include "core/save/game_state.h"

namespace {

constexpr int UNITS_PER_SLOT = 200;
constexpr int ITEMS_BOUGHT = 200;

GameState grownState() {
    GameState state;
    state.SaveVersion = GameConfig::SAVE_VERSION;
    state.Locale = Localization::Language::English;
    state.IsFirstRun = false;
    state.IsTutorialPassed = true;
    state.CurrentTutorilStep = static_cast<int>(TUTORIAL_STEPS.back());
    state.MostSlotsUnlocked = GameRules::NumSlots;
    for (int id = 0; id < GameRules::NumSlots; ++id) {
        state.Slots.push_back(
            {.NumUnits = UNITS_PER_SLOT, .IsActive = true, .IsAutomated = true, .AnimalId = id});
    }
    state.UsedShopBonuses.resize(ITEMS_BOUGHT);
    std::iota(state.UsedShopBonuses.begin(), state.UsedShopBonuses.end(), 1);
    return state;
}

}  // namespace

GrownHome::GrownHome() {
    Game.InstallSave(grownState());
    Game.Launch();
    Game.Ready();
}
