#pragma once

#include <cstdint>
#include <string>

#include "core/game.h"

// A player's standing as a model of its own. The game keeps its one player's in `GameModel` instead.
class PlayerModel : public ModelBase<Game> {
public:
    std::uint32_t Level = 0;
    std::uint32_t XP = 0;
    std::uint32_t NextLevelXP = 0;
    std::string Rank;
};
