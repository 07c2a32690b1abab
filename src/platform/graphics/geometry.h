/*
 * Small value types for positions, rectangles and sizes, with the arithmetic that layout and
 * drawing build on. Operators work on each axis separately and return new values; nothing here
 * checks or reorders corners.
 */
#pragma once

#include <algorithm>
#include <cmath>

struct Vec2 {
    float X = 0;
    float Y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(X * X + Y * Y); }
};

// An axis-aligned rectangle between two corners.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr float Width() const { return Max.X - Min.X; }
    constexpr float Height() const { return Max.Y - Min.Y; }
    constexpr Vec2 Size() const { return Max - Min; }
    constexpr Vec2 Centre() const { return (Min + Max) / 2; }
    // A rectangle without width or height is empty too, as is one whose corners have crossed.
    constexpr bool IsEmpty() const { return Max.X <= Min.X || Max.Y <= Min.Y; }

    // All four sides count as inside, so two rectangles that touch both contain the points they
    // share.
    constexpr bool Contains(Vec2 point) const {
        return point.X >= Min.X && point.X <= Max.X && point.Y >= Min.Y && point.Y <= Max.Y;
    }

    // Rectangles that lie apart give crossed corners: spans 0 to 2 and 5 to 6 give 5 to 2, which
    // `IsEmpty` reports.
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(Min.X, other.Min.X), std::max(Min.Y, other.Min.Y)},
                {std::min(Max.X, other.Max.X), std::min(Max.Y, other.Max.Y)}};
    }

    constexpr bool operator==(const Rect&) const = default;
};

struct PixelSize {
    int Width = 0;
    int Height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

// `t` is not clamped, so values outside 0 to 1 extrapolate. It serves any type that can be added,
// subtracted and scaled by a float.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
