#pragma once

class GameModel;
struct GameState;

inline constexpr int FIRST_VERSION_WITH_TASKS = 427;

// Puts what older versions stored differently into its present form.
void UpgradeGameState(GameState& state);

// Makes any record safe to play on with the model's tables: every index lies within its table, every list
// has a length that the game expects, and every number is finite and has room to grow. A record that the
// game wrote itself comes out as it went in.
void RepairGameState(GameState& state, const GameModel& model);
