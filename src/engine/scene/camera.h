#pragma once

#include "engine/scene/game_object.h"
#include "platform/graphics/bitmap.h"

// Makes its object's rectangle, or the ellipse inside it, a thing that `Camera::Pick` can hit.
class Collider : public Component {
public:
    enum class Shape { Box, Round };

    explicit Collider(Shape shape = Shape::Box) : _shape(shape) {}

    bool Contains(Vec2 screenPoint) const;

    // Whether the first touch is on this collider and on none in front of it.
    bool IsUnderPointer() const;

    // Touches pass through one that is not.
    bool IsSolid = true;

private:
    Shape _shape;
};

// The orthographic view of the world. Its size and position are in world units, of `UNIT` lengths each.
class Camera {
public:
    static constexpr float UNIT = 100;

    // Half the height of what it sees.
    void SetOrthographicSize(float size);
    Vec2 Position() const { return _position; }
    void SetPosition(Vec2 position);

    // The screen's width over its height.
    float Aspect() const;

    // The frontmost active collider of the world at that pixel.
    Collider* Pick(Vec2 screenPoint) const;

    // A picture of the world alone, `reduction` times smaller than the screen.
    Bitmap Render(int reduction) const;

    // Fits the world to the screen as it is now.
    void Apply() const;

private:
    float _size = 7.6F;
    Vec2 _position;
};
