#pragma once

#include "engine/scene/component.h"
#include "platform/graphics/geometry.h"

// Takes the touches that land on its object's rectangle; nothing else in the tree does. As it stands it
// only keeps them from what lies behind, which is what a panel wants.
class PointerTarget : public Component {
public:
    // The frontmost target at that pixel.
    static PointerTarget* At(Vec2 screenPoint);

    // Whether a tap on it would do anything.
    virtual bool TakesTaps() const { return false; }

    // A finger that is down came onto it, or went off it or lifted.
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}

    // A press ends wherever the finger lifts, or when a list takes it over; it is a click only when the
    // finger lifts on the target.
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick() {}

protected:
    void OnCreate() override;
};

// A target that also takes the drags and wheel turns that begin on any target below it in the tree.
class DragTarget : public PointerTarget {
public:
    // A finger came down on it or on one of those targets; it may yet turn out to be a tap.
    virtual void OnGrab() {}
    virtual void OnDrag(Vec2 screenDelta) = 0;
    virtual void OnDragEnd() = 0;
    virtual void OnWheel(float steps) = 0;
};
