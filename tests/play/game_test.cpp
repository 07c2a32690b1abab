/*
 * Adds a player's patience to the driver: launches run until the game is ready, taps wait for
 * their target, and questions about the screen can wait for an answer. Failures are thrown as
 * DriverError, which ends the test at that step.
 */
#include "play/game_test.h"

#include <fmt/core.h>

#include <utility>

#include "engine/scene/game_object.h"
#include "shell/main_view/game_view.h"
#include "support/first_launch.h"

void GameTest::Start() {
    Launch();
    Ready();
    SkipFirstSubscriptionOffer();
}

void GameTest::Restart(double secondsLater) {
    Relaunch(secondsLater);
    Ready();
    SkipFirstSubscriptionOffer();
}

void GameTest::DismissPopups() {
    // Popups already asked for get a frame to open, and their removal gets one to take effect.
    Frame();
    GameView::View().RemoveAllPopups();
    Frame();
}

void GameTest::Tap(std::string_view name) {
    // What is still sliding into place could leave the finger between the press and the release.
    std::optional<Rect> before;
    // Needs two looks in a row at a tappable object that moved less than a tenth of its height:
    // under 6 pixels for one 60 high. A look that finds it untappable starts the count again.
    const auto isSteady = [&] {
        const auto object = Find(name);
        const auto previous =
            std::exchange(before, object && object->Tappable ? std::optional(object->Area) : std::nullopt);
        return previous && before && (previous->Centre() - before->Centre()).Length() < before->Height() / 10;
    };
    if (!WaitUntil(isSteady, PATIENCE)) {
        throw DriverError(
            fmt::format("{} is {}", name, Sees(name) ? "on screen but cannot be tapped" : "not on screen"));
    }
    Driver::Tap(name);
}

bool GameTest::CanTap(std::string_view name) {
    const auto object = Find(name);
    return object && object->Tappable;
}

bool GameTest::SeesSoon(std::string_view name, double seconds) {
    return WaitUntil([&] { return Sees(name); }, seconds);
}

bool GameTest::IsGoneSoon(std::string_view name, double seconds) {
    return WaitUntil([&] { return !Sees(name); }, seconds);
}

std::string GameTest::TextOf(std::string_view name) {
    const auto holder = Find(name);
    if (!holder) throw DriverError(fmt::format("{} is not on screen", name));
    if (holder->Text) return *holder->Text;
    // The object has no text of its own, so the first text among its descendants counts.
    for (const ScreenObject& object : Ui()) {
        if (object.Text && object.Object->IsWithin(*holder->Object)) return *object.Text;
    }
    throw DriverError(fmt::format("{} shows no text", name));
}

std::string GameTest::DataPath(std::string_view name) const {
    return fmt::format("{}/{}", Options.Host.DataDir, name);
}
