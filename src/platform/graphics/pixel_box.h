#pragma once

#include <algorithm>
#include <cmath>

#include "platform/graphics/geometry.h"

// A rectangle of whole pixels; `Right` and `Bottom` lie just outside it.
struct PixelBox {
    // The pixels of a target of that size whose centres lie in the rectangle.
    static PixelBox Within(const Rect& rect, PixelSize size) {
        const auto snap = [](float edge, int limit) {
            return edge > 0 ? static_cast<int>(std::lround(std::min(edge, static_cast<float>(limit)))) : 0;
        };
        return {snap(rect.Min.X, size.Width), snap(rect.Min.Y, size.Height), snap(rect.Max.X, size.Width),
                snap(rect.Max.Y, size.Height)};
    }

    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};
