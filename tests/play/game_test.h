#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/model/game_model.h"
#include "playtest/driver.h"
#include "support/checked_log.h"

// The whole game on a fresh data folder, with all the verbs of `Driver`. A test sets `Options` or prepares
// files if it needs to, and calls `Start`. Whatever cannot be done throws, which fails the test there, and an
// error in the log fails it too (see `CheckedLog`).
class GameTest : public testing::Test, public Driver {
protected:
    ~GameTest() override { Kill(); }

    // Launches the game and runs it until it is ready. A first launch's subscription offer is skipped.
    void Start();

    // Starts again on the same folders. Without a `Quit` before it, this is a crash.
    void Restart(double secondsLater = 0);

    // Sweeps away whatever popups greet a start or a return, unanswered: nothing is collected or bought.
    void DismissPopups();

    // Waits, as a player would, until a touch reaches the object, and taps it.
    void Tap(std::string_view name);
    void Tap(Vec2 pixel) { Driver::Tap(pixel); }

    // Touches the object's place at once, even if it is covered or takes no taps.
    void TapOver(std::string_view name) { Driver::Tap(name); }

    bool Sees(std::string_view name) { return Find(name).has_value(); }
    bool CanTap(std::string_view name);
    bool SeesSoon(std::string_view name, double seconds = PATIENCE);
    bool IsGoneSoon(std::string_view name, double seconds = PATIENCE);

    // The text of the visible object, or else the first that is shown below it.
    std::string TextOf(std::string_view name);

    // The path of a file in the data folder.
    std::string DataPath(std::string_view name) const;

    static constexpr double PATIENCE = 5;

    CheckedLog Logged;
};
