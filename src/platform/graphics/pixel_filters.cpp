/*
 * Works on the alpha and hidden colours of pictures and glyphs. `Trimmed` and `Fattened` build a
 * new white glyph and move its offset along, so the ink keeps its place relative to the pen.
 * `Fattened` stamps a disc for the glyph's pixels into a map of depths and turns that into alpha
 * at the end, while `BleedColours` changes its picture in place.
 */
#include "platform/graphics/pixel_filters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Transparent pixels are white as well, so that bilinear sampling at a glyph's edge mixes in no
// dark colour.
constexpr Rgba CLEAR_WHITE{255, 255, 255, 0};
constexpr std::int16_t SOLID = 255;

Rgba mostSolidAround(const Bitmap& picture, int centreX, int centreY) {
    Rgba best = picture.At(centreX, centreY);
    for (int y = std::max(centreY - 1, 0); y <= std::min(centreY + 1, picture.Height - 1); ++y) {
        for (int x = std::max(centreX - 1, 0); x <= std::min(centreX + 1, picture.Width - 1); ++x) {
            // Only a strictly greater alpha wins, so a pixel with no more solid neighbour returns
            // its own colour.
            if (picture.At(x, y).A > best.A) best = picture.At(x, y);
        }
    }
    return best;
}

// One number for each pixel, on the scale of an alpha but free to leave it on both sides.
struct DepthMap {
    DepthMap(int width, int height) : Width(width), Depths(static_cast<std::size_t>(width) * height) {}

    std::int16_t* Row(int y) { return &Depths[static_cast<std::size_t>(y) * Width]; }
    const std::int16_t* Row(int y) const { return &Depths[static_cast<std::size_t>(y) * Width]; }

    int Width;
    std::vector<std::int16_t> Depths;
};

// How far inside a disc's rim each pixel lies. Beyond one pixel either way it makes no difference.
DepthMap discOf(int radius) {
    DepthMap disc(2 * radius + 1, 2 * radius + 1);
    for (int y = 0; y < disc.Width; ++y) {
        for (int x = 0; x < disc.Width; ++x) {
            // For radius 2 the centre is clamped to 255, a pixel 2 away gets 0, and the corner,
            // 2.83 away, gets -211. Stamped with full coverage, these become 510, 255 and 44.
            const double depth = radius - std::hypot(x - radius, y - radius);
            disc.Row(y)[x] = static_cast<std::int16_t>(std::clamp(depth, -1.0, 1.0) * SOLID);
        }
    }
    return disc;
}

// A pixel's coverage tells how far the glyph's edge lies beyond its centre, so a disc that is larger by that
// coverage keeps the edge as smooth as it was.
void stampDisc(DepthMap& target, int left, int top, const DepthMap& disc, std::int16_t coverage) {
    for (int y = 0; y < disc.Width; ++y) {
        const std::int16_t* from = disc.Row(y);
        std::int16_t* to = target.Row(top + y) + left;
        for (int x = 0; x < disc.Width; ++x)
            to[x] = std::max(to[x], static_cast<std::int16_t>(from[x] + coverage));
    }
}

// The neighbours' discs cover all that such a pixel's own would.
bool isSurrounded(const Bitmap& glyph, int x, int y) {
    if (x == 0 || y == 0 || x == glyph.Width - 1 || y == glyph.Height - 1) return false;
    // The bitwise "and" of four alphas is 255 only when each of them is 255. Border pixels were
    // turned away above because they lack a neighbour to read.
    return (glyph.At(x - 1, y).A & glyph.At(x + 1, y).A & glyph.At(x, y - 1).A & glyph.At(x, y + 1).A) ==
           SOLID;
}

}  // namespace

void BleedColours(Bitmap& picture) {
    if (picture.Pixels.empty()) return;
    for (int y = 0; y < picture.Height; ++y) {
        Rgba* row = &picture.At(0, y);
        const Rgba* above = &picture.At(0, std::max(y - 1, 0));
        const Rgba* below = &picture.At(0, std::min(y + 1, picture.Height - 1));
        const auto hasInk = [&](int x) { return (above[x].A | row[x].A | below[x].A) != 0; };
        for (int x = 0, last = picture.Width - 1; x <= last; ++x) {
            if (row[x].A > 0) continue;
            // Without ink in the three columns around it the pixel has no colour to take, which
            // spares the search through its neighbours.
            if (!hasInk(std::max(x - 1, 0)) && !hasInk(x) && !hasInk(std::min(x + 1, last))) continue;
            const Rgba near = mostSolidAround(picture, x, y);
            // Alpha stays 0, so a filled pixel does not pass for ink later in the scan, and
            // colours spread by just one pixel.
            row[x] = {near.R, near.G, near.B, 0};
        }
    }
}

GlyphBitmap Trimmed(const GlyphBitmap& glyph) {
    const Bitmap& source = glyph.Pixels;
    // `right` and `bottom` lie just past the ink: ink in columns 3 to 7 gives 3 and 8, a width of
    // 5. A `right` still at 0 means there was no ink.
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

    // The margin holds the discs of border pixels. It also makes a source pixel's own coordinates
    // the top left corner of its disc, so `stampDisc` gets `x` and `y` without a shift.
    Bitmap fat(source.Width + 2 * radius, source.Height + 2 * radius, CLEAR_WHITE);
    DepthMap depths(fat.Width, fat.Height);
    const DepthMap disc = discOf(radius);
    for (int y = 0; y < source.Height; ++y) {
        for (int x = 0; x < source.Width; ++x) {
            if (isSurrounded(source, x, y)) {
                depths.Row(y + radius)[x + radius] = SOLID;
            } else if (source.At(x, y).A > 0) {
                stampDisc(depths, x, y, disc, source.At(x, y).A);
            }
        }
    }
    for (std::size_t i = 0; i < fat.Pixels.size(); ++i)
        fat.Pixels[i].A = static_cast<std::uint8_t>(std::min(depths.Depths[i], SOLID));
    // With radius 3 a glyph of 10 by 12 becomes 16 by 18, and an offset of (1, -9) becomes (-2,
    // -12).
    return {std::move(fat), glyph.Offset - Vec2{1, 1} * static_cast<float>(radius)};
}
