#pragma once

#include <memory>
#include <string_view>

#include "core/balance/balance_tables.h"
#include "platform/system/log_capture.h"
#include "playtest/driver.h"

struct GameState;

// The running game that a fuzzer's records are loaded into, one after another, since a launch for each would
// take too long. After a load it opens the screens that show the record, comes back from an absence, and
// saves. Whatever goes wrong ends the process.
class FuzzedGame {
public:
    // With FUZZ_READ_ONLY in the environment the inputs are only read, which is a hundred times as fast.
    static bool IsWanted();

    static FuzzedGame& Get();

    void LoadSaveFile(std::string_view bytes);
    void LoadCloudCopy(const GameState& state);

private:
    FuzzedGame();

    void load(std::shared_ptr<const GameState> cloudCopy);
    void lookAround();
    void runFor(int steps);

    LogCapture _log;
    Driver _game;
    BalanceTables _tables;
};
