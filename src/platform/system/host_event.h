#pragma once

#include <cstdint>

#include "platform/graphics/geometry.h"

// Something the player or the operating system did. Positions are pixels from the top left corner.
struct HostEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, Wheel, Back, Resize, Pause, Resume, Quit };

    Kind What = Kind::Quit;
    std::int64_t Finger = 0;
    Vec2 Position;
    float WheelSteps = 0;  // positive away from the player
    PixelSize Size;
};
