/*
 * Carries each raw touch from press to lift and tells the targets under it what happened. For
 * every touch of the frame it finds the target below, then updates hover, press and drag in that
 * order, and releases the finger's record once the touch is over. It reads the raw touches, so
 * targets keep working while a captor hides touches from everyone else. Wheel turns go straight to
 * the drag target at the wheel's position.
 */
#include "engine/input/pointer_dispatcher.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/stage.h"

namespace {

// How far a finger wanders, in canvas units, before its press becomes a drag.
constexpr float DRAG_THRESHOLD = 20;

DragTarget* dragTargetOf(const PointerTarget* target) {
    return target ? target->Object().GetInParents<DragTarget>() : nullptr;
}

}  // namespace

void PointerDispatcher::Dispatch(const Input& input) {
    for (const Touch& touch : input.RawTouches()) follow(touch);

    const HostEvent& wheel = input.Wheel();
    if (wheel.WheelSteps == 0) return;
    if (DragTarget* list = dragTargetOf(PointerTarget::At(wheel.Position))) list->OnWheel(wheel.WheelSteps);
}

void PointerDispatcher::follow(const Touch& touch) {
    const bool began = touch.State == Touch::Phase::Began;
    if (began) _pointers.push_back({touch.Finger, touch.Position, touch.Position});
    const auto pointer = std::find_if(_pointers.begin(), _pointers.end(), [&touch](const Pointer& known) {
        return known.Finger == touch.Finger;
    });

    // A canceled touch is over no target, so it leaves what it hovered and its release matches no
    // pressed target for a click.
    PointerTarget* target =
        touch.State == Touch::Phase::Canceled ? nullptr : PointerTarget::At(touch.Position);
    hover(*pointer, target);
    if (began) press(*pointer, target);
    drag(*pointer, touch.Position);
    if (touch.IsOver()) {
        release(*pointer, target);
        _pointers.erase(pointer);
    }
}

void PointerDispatcher::press(Pointer& pointer, PointerTarget* target) {
    pointer.Pressed = target;
    if (DragTarget* list = dragTargetOf(target)) list->OnGrab();
    if (target) target->OnPointerDown();
}

void PointerDispatcher::drag(Pointer& pointer, Vec2 position) {
    // Touch positions are in screen pixels, so the threshold is scaled from canvas units: at a
    // zoom of 2 the finger must move more than 40 pixels.
    const float threshold = DRAG_THRESHOLD * Engine::Get().Tree().Canvas().Zoom;
    if (pointer.Pressed && (position - pointer.Start).Length() > threshold) {
        pointer.Dragged = dragTargetOf(pointer.Pressed.Get());
        // Emptying Pressed ends the press early: no click can follow, and the threshold is not
        // tested again. Without a drag target the press stays and can still become a click.
        if (pointer.Dragged) std::exchange(pointer.Pressed, {})->OnPointerUp();
    }
    // The delta counts from the last position, not from the start. At zoom 1, a finger seen at 0,
    // 15 and 25 gives a first OnDrag of 10.
    if (pointer.Dragged) pointer.Dragged->OnDrag(position - pointer.Last);
    pointer.Last = position;
}

void PointerDispatcher::hover(Pointer& pointer, PointerTarget* target) {
    if (pointer.Hovered.Get() == target) return;
    if (pointer.Hovered) pointer.Hovered->OnPointerExit();
    pointer.Hovered = target;
    if (target) target->OnPointerEnter();
}

void PointerDispatcher::release(Pointer& pointer, PointerTarget* target) {
    // The exit comes before the drag end, the pointer up and the click.
    hover(pointer, nullptr);
    if (pointer.Dragged) pointer.Dragged->OnDragEnd();
    if (!pointer.Pressed) return;
    pointer.Pressed->OnPointerUp();
    if (pointer.Pressed.Get() == target) target->OnPointerClick();
}
