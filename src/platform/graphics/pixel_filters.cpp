#include "platform/graphics/pixel_filters.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Rgba CLEAR_WHITE{255, 255, 255, 0};

Rgba mostSolidAround(const Bitmap& picture, int centreX, int centreY) {
    Rgba best = picture.At(centreX, centreY);
    for (int y = std::max(centreY - 1, 0); y <= std::min(centreY + 1, picture.Height - 1); ++y) {
        for (int x = std::max(centreX - 1, 0); x <= std::min(centreX + 1, picture.Width - 1); ++x) {
            if (picture.At(x, y).A > best.A) best = picture.At(x, y);
        }
    }
    return best;
}

// A pixel's coverage tells how far the glyph's edge lies beyond its centre, so a disc of the radius plus
// that coverage keeps the edge as smooth as it was.
void stampDisc(Bitmap& target, int left, int top, int radius, float coverage) {
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            const float depth =
                static_cast<float>(radius) + coverage - std::sqrt(static_cast<float>(x * x + y * y));
            std::uint8_t& alpha = target.At(left + radius + x, top + radius + y).A;
            alpha = std::max(alpha, static_cast<std::uint8_t>(std::clamp(depth, 0.0f, 1.0f) * 255));
        }
    }
}

}  // namespace

void BleedColours(Bitmap& picture) {
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            if (picture.At(x, y).A > 0) continue;
            const Rgba near = mostSolidAround(picture, x, y);
            picture.At(x, y) = {near.R, near.G, near.B, 0};
        }
    }
}

GlyphBitmap Trimmed(const GlyphBitmap& glyph) {
    const Bitmap& source = glyph.Pixels;
    int left = source.Width, top = source.Height, right = 0, bottom = 0;
    for (int y = 0; y < source.Height; ++y) {
        for (int x = 0; x < source.Width; ++x) {
            if (source.At(x, y).A == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return {};

    Bitmap ink(right - left, bottom - top, CLEAR_WHITE);
    for (int y = 0; y < ink.Height; ++y) {
        for (int x = 0; x < ink.Width; ++x) ink.At(x, y).A = source.At(left + x, top + y).A;
    }
    return {std::move(ink), glyph.Offset + Vec2{static_cast<float>(left), static_cast<float>(top)}};
}

GlyphBitmap Fattened(const GlyphBitmap& glyph, int radius) {
    const Bitmap& source = glyph.Pixels;
    if (radius <= 0 || source.Pixels.empty()) return glyph;

    Bitmap fat(source.Width + 2 * radius, source.Height + 2 * radius, CLEAR_WHITE);
    for (int y = 0; y < source.Height; ++y) {
        for (int x = 0; x < source.Width; ++x) {
            if (const float alpha = source.At(x, y).A; alpha > 0) stampDisc(fat, x, y, radius, alpha / 255);
        }
    }
    return {std::move(fat), glyph.Offset - Vec2{1, 1} * static_cast<float>(radius)};
}
