#pragma once

#include "platform/system/log_capture.h"
#include "playtest/driver.h"

// A game late in its life, to take measurements on: the tutorial is over, every slot works by itself, much of
// the shop has been bought, and every button and prop of the main screen is there.
class GrownHome {
public:
    static constexpr PixelSize USUAL_SCREEN{1280, 720};

    // Only installs the save; a first launch has none.
    explicit GrownHome(PixelSize screen = USUAL_SCREEN, bool isFirstLaunch = false);

    // Starts the game and puts away the popups that greet a returning player.
    void Enter();

    // A frame as the window runs it, up to the finished draw list.
    DrawList DrawnFrame();

    LogCapture Logged;
    Driver Game;
};
