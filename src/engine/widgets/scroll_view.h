#pragma once

#include "engine/input/pointer_target.h"

// A clipped list that a finger drags and flings and the wheel turns. It makes its own `Content` object,
// which is given a layout or a size; content shorter than the view rests in the middle of a horizontal
// list and at the top of a vertical one.
class ScrollView : public DragTarget {
public:
    enum class Axis { Horizontal, Vertical };

    explicit ScrollView(Axis axis = Axis::Horizontal) : _axis(axis) {}

    GameObject& Content() const { return *_content; }

    // How far it is scrolled from its start, in units.
    float Offset() const { return _offset; }
    void SetOffset(float offset);

    // Scrolls no further than it takes to have all of `item` in view.
    void Reveal(const GameObject& item);

    void OnGrab() override { _velocity = 0; }
    void OnDrag(Vec2 screenDelta) override;
    void OnDragEnd() override { _dragging = false; }
    void OnWheel(float steps) override;

protected:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;
    void OnDisable() override { SetOffset(_offset); }

private:
    float along(Vec2 vector) const { return _axis == Axis::Horizontal ? vector.X : vector.Y; }
    float slack() const;
    float unitsPerPixel() const;
    void coast(float deltaTime);
    void measureContent();
    void placeContent();

    Axis _axis;
    GameObject* _content = nullptr;
    float _offset = 0;
    float _lastOffset = 0;
    float _velocity = 0;
    bool _dragging = false;
};
