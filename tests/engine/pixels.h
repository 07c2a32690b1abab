/*
 * Gives the engine tests a two-coloured picture and the means to find its colours in a screenshot.
 * AreaOf turns a bitmap into a rectangle, IsAbout compares two rectangles loosely, and the PrintTo
 * overloads let GoogleTest show points and rectangles readably when a check fails.
 */
#pragma once

#include <ostream>

#include "engine/graphics/color.h"
#include "platform/graphics/geometry.h"

inline constexpr Color RED{1, 0, 0};
inline constexpr Color BLUE{0, 0, 1};

// Red above blue.
inline constexpr const char* FLAG_SVG = R"(<svg width="100" height="100" viewBox="0 0 100 100">
    <rect width="100" height="50" fill="#f00"/><rect y="50" width="100" height="50" fill="#00f"/></svg>)";

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.X << ", " << point.Y << ')';
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    PrintTo(rect.Min, out);
    PrintTo(rect.Max, out);
}

// The smallest rectangle around the pixels of just that colour.
inline Rect AreaOf(const Bitmap& shot, Color color) {
    // Starts inside out, so the first match sets both corners. With no match it stays that way and
    // the result is Rect{}.
    Rect area{{1e6, 1e6}, {}};
    for (int y = 0; y < shot.Height; ++y) {
        for (int x = 0; x < shot.Width; ++x) {
            if (shot.At(x, y) != color.Bytes()) continue;
            const Vec2 pixel{static_cast<float>(x), static_cast<float>(y)};
            area.Min = {std::min(area.Min.X, pixel.X), std::min(area.Min.Y, pixel.Y)};
            // The far corner is exclusive: a single match at (3, 4) gives (3, 4) to (4, 5), with
            // width and height 1.
            area.Max = {std::max(area.Max.X, pixel.X + 1), std::max(area.Max.Y, pixel.Y + 1)};
        }
    }
    return area.IsEmpty() ? Rect{} : area;
}

// Allows for the pixel that filtering blends at an edge.
inline bool IsAbout(const Rect& seen, const Rect& expected) {
    // A corner one pixel off both ways is 1.41 away and passes; two pixels off one way fails.
    return (seen.Min - expected.Min).Length() < 1.5F && (seen.Max - expected.Max).Length() < 1.5F;
}
