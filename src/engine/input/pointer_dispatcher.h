/*
 * Declares the dispatcher and the record it keeps for each finger from touch down to lift.
 */
#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/input/pointer_target.h"

// Follows each finger and turns it into the calls of `PointerTarget`.
class PointerDispatcher {
public:
    void Dispatch(const Input& input);

private:
    struct Pointer {
        std::int64_t Finger = 0;
        // Where the finger went down; the drag threshold is measured from here.
        Vec2 Start;
        Vec2 Last;
        // Emptied when a drag target takes the finger over, so a drag never ends in a click.
        Handle<PointerTarget> Pressed;
        Handle<PointerTarget> Hovered;
        Handle<DragTarget> Dragged;
    };

    void follow(const Touch& touch);
    static void press(Pointer& pointer, PointerTarget* target);
    static void drag(Pointer& pointer, Vec2 position);
    static void hover(Pointer& pointer, PointerTarget* target);
    static void release(Pointer& pointer, PointerTarget* target);

    std::vector<Pointer> _pointers;
};
