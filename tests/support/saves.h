#pragma once

#include <utility>

#include "core/config/game_config.h"
#include "core/save/game_state.h"

// The save of an English-speaking player who is past the tutorial, and has these slots and nothing else.
inline GameState SavePastTutorial(decltype(GameState::Slots) slots = {}) {
    return {.SaveVersion = GameConfig::SAVE_VERSION,
            .Locale = Localization::Language::English,
            .IsFirstRun = false,
            .IsTutorialPassed = true,
            .Slots = std::move(slots)};
}
