#pragma once

#include "platform/system/log_capture.h"
#include "playtest/driver.h"

// A running game late in its life, to take measurements on: the tutorial is over, every slot works by
// itself, and much of the shop has been bought.
class GrownHome {
public:
    GrownHome();

    LogCapture Logged;
    Driver Game;
};
