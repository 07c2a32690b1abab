#pragma once

#include "core/numbers/big_double.h"

class GameModel;
struct GameState;

inline constexpr int FIRST_VERSION_WITH_TASKS = 427;

// Never negative, and with 1 for a mantissa that is not a number.
Big::BigDouble RepairedAmount(Big::BigDouble amount);

// Puts what older versions stored differently into its present form.
void UpgradeGameState(GameState& state);

// Makes any record safe to play on with the model's tables: every index lies within its table, every list
// has a length that the game expects, and every number is finite and has room to grow. A record that the
// game wrote itself comes out as it went in.
void RepairGameState(GameState& state, const GameModel& model);
