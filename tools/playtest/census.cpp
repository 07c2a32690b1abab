/*
 * Counts what the engine holds and asks the C library how much heap is in use.
 */
#include "playtest/census.h"

#include <malloc.h>

#include "engine/engine.h"
#include "engine/events/event_broadcaster.h"
#include "engine/motion/tweener.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/stage.h"

Census Census::Of(const Engine& engine) {
    const auto heap = mallinfo2();
    // Large allocations are mapped separately, so both figures are added.
    return {engine.Tree().ObjectCount(), engine.Events().ListenerCount(), engine.Routines().Count(),
            engine.Tweens().Count(), static_cast<std::int64_t>(heap.uordblks + heap.hblkhd)};
}
