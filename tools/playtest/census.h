#pragma once

#include <cstdint>

#include "platform/formats/record.h"

class Engine;

// How much of everything the game holds at one moment. Over hours of play none of it may keep growing.
struct Census {
    static Census Of(const Engine& engine);

    std::int32_t Objects = 0;
    std::int32_t Listeners = 0;  // to events
    std::int32_t Routines = 0;
    std::int32_t Tweens = 0;
    std::int64_t HeapBytes = 0;  // in use; 0 under AddressSanitizer, which has a heap of its own

    RECORD_FIELDS("Census", Objects, Listeners, Routines, Tweens, HeapBytes)
};
