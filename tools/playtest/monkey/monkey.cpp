/*
 * Runs random actions on the game under a watch that turns exceptions, unsound amounts and
 * unexplained log errors into one `DriverError`. Actions and main screen checks both pass through
 * `watch`, which also feeds the trail of recent notes and log text that is written out at a fault.
 */
#include "playtest/monkey/monkey.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/host/headless_host.h"
#include "platform/system/log_capture.h"
#include "playtest/monkey/soundness.h"
#include "playtest/monkey/way_home.h"
#include "sandbox/support/connection.h"

namespace {

constexpr int ACTIONS_BETWEEN_CHECKS = 250;
constexpr std::size_t TRAIL_LENGTH = 60;

// What the game rightly reports when a purchase or a sign-in is called off, or a service cannot be reached.
constexpr std::string_view EXPLAINED_ERRORS[] = {"OnPurchaseFailed", "SignInWithCredentialAsync was canceled",
                                                 Connection::FAILURE_TEXT};

bool isExplained(const std::string& error) {
    return std::ranges::any_of(EXPLAINED_ERRORS,
                               [&](std::string_view part) { return error.find(part) != std::string::npos; });
}

}  // namespace

void Monkey::Run(std::int64_t actions) {
    const PixelSize size = _game.Engine().ScreenSize();
    const NetworkReach network = _game.Host().Platform().Device.Network();
    for (; actions > 0; --actions) {
        watch(&Monkey::act);
        // `_actions` carries on over several runs: after two runs of 100, the third makes its
        // check at its 50th action.
        if (++_actions % ACTIONS_BETWEEN_CHECKS == 0) watch(&Monkey::checkMainScreen);
    }
    // The services and the network are restored first, so that the last check does not meet
    // failures that the actions set up.
    calmServices();
    _game.Network(network);
    _game.Resize(size);
    watch(&Monkey::checkMainScreen);
}

void Monkey::watch(Step step) {
    std::string fault;
    {
        // The capture ends with this block, so that the trail below is written to the real log.
        const LogCapture log;
        try {
            (this->*step)();
            if (_isDrawing) _game.Engine().BuildDrawList();
            RequireSoundAmounts();
        } catch (const std::exception& error) {
            fault = error.what();
        }
        const auto error = std::ranges::find_if_not(log.Errors(), isExplained);
        // A logged error replaces the exception's text as the reported fault.
        if (error != log.Errors().end()) fault = *error;
        // Drops the last character, the line's end. However many lines an action logged, they take
        // one place in the trail.
        if (!log.Text().empty()) note(log.Text().substr(0, log.Text().size() - 1));
    }
    if (fault.empty()) return;
    for (const std::string& line : _trail) Log::Info("{}", line);
    throw DriverError(fmt::format("after {} actions: {}", _actions, fault));
}

// The exit popup's Quit is a button like any other, and the player comes back.
void Monkey::act() {
    (this->*drawAction())();
    if (_game.Engine().HasQuit()) restart();
}

void Monkey::checkMainScreen() {
    note("> go to the main screen");
    _game.Ready();
    RequirePlayableMainScreen(_game, _random);
    RequireSoundAmounts();
    RequireRecordNeedsNoRepair(_game);
}

void Monkey::note(std::string line) {
    _trail.push_back(std::move(line));
    if (_trail.size() > TRAIL_LENGTH) _trail.pop_front();
}
