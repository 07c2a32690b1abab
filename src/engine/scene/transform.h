#pragma once

#include <numbers>

#include "platform/graphics/geometry.h"

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// An affine map of the plane, given by the images of the two axes and of the origin.
struct Transform {
    Vec2 AxisX{1, 0};
    Vec2 AxisY{0, 1};
    Vec2 Origin;

    constexpr Vec2 Apply(Vec2 point) const { return AxisX * point.X + AxisY * point.Y + Origin; }

    // The point that `Apply` takes to `point`; the origin when the map has collapsed the plane.
    constexpr Vec2 Invert(Vec2 point) const {
        if (IsFlat()) return {};
        const Vec2 offset = point - Origin;
        return Vec2{offset.X * AxisY.Y - offset.Y * AxisY.X, offset.Y * AxisX.X - offset.X * AxisX.Y} /
               determinant();
    }

    constexpr bool IsFlat() const { return determinant() == 0; }

    // The map of a child that is scaled, turned anticlockwise and then moved to `position`.
    Transform Child(Vec2 position, float degrees, Vec2 scale) const {
        if (degrees == 0) return {AxisX * scale.X, AxisY * scale.Y, Apply(position)};
        const float cos = std::cos(Radians(degrees));
        const float sin = std::sin(Radians(degrees));
        return {(AxisX * cos + AxisY * sin) * scale.X, (AxisY * cos - AxisX * sin) * scale.Y,
                Apply(position)};
    }

    // The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(Apply(rect.Centre()), {std::abs(AxisX.X * size.X) + std::abs(AxisY.X * size.Y),
                                                   std::abs(AxisX.Y * size.X) + std::abs(AxisY.Y * size.Y)});
    }

private:
    constexpr float determinant() const { return AxisX.X * AxisY.Y - AxisX.Y * AxisY.X; }
};
