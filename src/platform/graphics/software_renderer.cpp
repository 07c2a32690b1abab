/*
 * Draws on the CPU, into a bitmap. Textures are created, filled by rows and destroyed under their
 * ids; `Capture` then walks the batches in order and splits each quad into two triangles. For each
 * pixel centre inside a triangle and the clip, the texture is sampled, tinted and blended over
 * what is already there, so later quads cover earlier ones.
 */
#include "platform/graphics/software_renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <new>

#include "platform/graphics/pixel_box.h"
#include "platform/system/thread_priority.h"

namespace {

using Texture = SoftwareRenderer::Texture;

// Corners are snapped to this fraction of a pixel, which makes the test for "inside" exact.
constexpr std::int64_t SUBPIXELS = 256;
// At 256 steps per pixel this bounds coordinates to 2.56e8, so an edge's products stay near 5e17,
// well within 64 bits.
constexpr float FARTHEST_CORNER = 1e6f;

// A colour in floats on the scale of 0 to 255, so that sums, differences and products between
// steps are not rounded or cut to bytes.
struct Shade {
    Shade(float r, float g, float b, float a) : R(r), G(g), B(b), A(a) {}
    explicit Shade(Rgba pixel) : Shade(pixel.R, pixel.G, pixel.B, pixel.A) {}

    Shade operator+(Shade other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    Shade operator-(Shade other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    Shade operator*(Shade other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    Shade operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }

    float R, G, B, A;
};

struct GridPoint {
    static GridPoint Near(Vec2 position) {
        return {std::llround(position.X * SUBPIXELS), std::llround(position.Y * SUBPIXELS)};
    }
    // Pixel (2, 0) has its centre at (640, 128), half a pixel in from its corner.
    static GridPoint CentreOf(int x, int y) {
        return {x * SUBPIXELS + SUBPIXELS / 2, y * SUBPIXELS + SUBPIXELS / 2};
    }

    std::int64_t X, Y;
};

// One side of a triangle whose corners run clockwise on the screen.
struct Edge {
    // Twice the area of the triangle that the point makes with this edge; positive on the inner side.
    std::int64_t Weight(GridPoint point) const {
        // For an edge from (0, 0) to (256, 0) the point (128, 128) gives 256 * 128 = 32768: y runs
        // down, so below a rightward edge is inside.
        return (To.X - From.X) * (point.Y - From.Y) - (To.Y - From.Y) * (point.X - From.X);
    }

    // A point exactly on the edge belongs to the triangle below it or to its right.
    bool Admits(std::int64_t weight) const {
        // Two triangles with a common side run along it in opposite directions, so just one of
        // them admits a point on it. Otherwise a translucent quad would show its diagonal, blended
        // twice or left out.
        return weight > 0 || (weight == 0 && (To.Y < From.Y || (To.Y == From.Y && To.X > From.X)));
    }

    GridPoint From, To;
};

Shade texel(const Texture& texture, int x, int y) {
    // Clamping repeats the border texels for samples that reach past the texture.
    return Shade(
        texture.Row(std::clamp(y, 0, texture.Size.Height - 1))[std::clamp(x, 0, texture.Size.Width - 1)]);
}

Shade sample(const Texture& texture, Vec2 uv) {
    // Texel centres lie at halves. With a width of 4, a `uv.X` of 0.5 gives 1.5, an even mix of
    // texels 1 and 2. A `uv.X` of 0 gives -0.5, which needs `floor` to become -1, since a cast
    // would give 0.
    const float x = uv.X * static_cast<float>(texture.Size.Width) - 0.5f;
    const float y = uv.Y * static_cast<float>(texture.Size.Height) - 0.5f;
    const int left = static_cast<int>(std::floor(x)), top = static_cast<int>(std::floor(y));
    const float across = x - static_cast<float>(left), down = y - static_cast<float>(top);
    return Lerp(Lerp(texel(texture, left, top), texel(texture, left + 1, top), across),
                Lerp(texel(texture, left, top + 1), texel(texture, left + 1, top + 1), across), down);
}

void blend(Rgba& pixel, Shade shade) {
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(std::lrint(value)); };
    // The shade's colour is not premultiplied, so its alpha alone weighs it: 200 at alpha 128 over
    // 0 gives 100. The target stays opaque.
    const Shade mixed = Lerp(Shade(pixel), shade, shade.A / 255);
    pixel = {toByte(mixed.R), toByte(mixed.G), toByte(mixed.B), 255};
}

bool isDrawable(const Vertex& corner) {
    // NaN fails both comparisons, so it is turned away as well.
    return std::abs(corner.Position.X) < FARTHEST_CORNER && std::abs(corner.Position.Y) < FARTHEST_CORNER;
}

PixelBox boundsOf(Vec2 a, Vec2 b, Vec2 c, const Rect& clip, const Bitmap& target) {
    // The extra pixel on each side makes up for the snapping of corners; the edge tests decide
    // what is drawn. The clip is applied after it and so is not widened.
    const Rect bounds{{std::min({a.X, b.X, c.X}) - 1, std::min({a.Y, b.Y, c.Y}) - 1},
                      {std::max({a.X, b.X, c.X}) + 1, std::max({a.Y, b.Y, c.Y}) + 1}};
    return PixelBox::Within(bounds.Intersection(clip), {target.Width, target.Height});
}

void drawTriangle(Bitmap& target, const Rect& clip, const Texture& texture, const Vertex& a, const Vertex& b,
                  const Vertex& c) {
    const GridPoint pa = GridPoint::Near(a.Position), pb = GridPoint::Near(b.Position),
                    pc = GridPoint::Near(c.Position);
    // Each edge is named after the corner opposite, whose share of a point its weight measures.
    const Edge facingA{pb, pc}, facingB{pc, pa}, facingC{pa, pb};
    const std::int64_t area = facingC.Weight(pc);
    // A negative area means the corners run anticlockwise. Swapping two of them flips the sign, so
    // this recursion goes one level deep, and the return below ends the outer call.
    if (area < 0) drawTriangle(target, clip, texture, a, c, b);
    if (area <= 0) return;

    const float perArea = 1 / static_cast<float>(area);
    const PixelBox box = boundsOf(a.Position, b.Position, c.Position, clip, target);
    for (int y = box.Top; y < box.Bottom; ++y) {
        for (int x = box.Left; x < box.Right; ++x) {
            const GridPoint centre = GridPoint::CentreOf(x, y);
            const auto wa = facingA.Weight(centre), wb = facingB.Weight(centre), wc = facingC.Weight(centre);
            if (!facingA.Admits(wa) || !facingB.Admits(wb) || !facingC.Admits(wc)) continue;

            // The three weights add up to `area`, so the shares add up to 1 and the one of `a` is
            // whatever the other two leave.
            const float toB = static_cast<float>(wb) * perArea, toC = static_cast<float>(wc) * perArea;
            const auto mix = [&](auto atA, auto atB, auto atC) {
                return atA + (atB - atA) * toB + (atC - atA) * toC;
            };
            // Scaled to 0 to 1, a white opaque tint leaves the sample as it is.
            const Shade tint = mix(Shade(a.Tint), Shade(b.Tint), Shade(c.Tint)) * (1.0f / 255);
            blend(target.At(x, y), sample(texture, mix(a.Uv, b.Uv, c.Uv)) * tint);
        }
    }
}

}  // namespace

TextureId SoftwareRenderer::CreateTexture(PixelSize size) {
    // At least one texel is requested, because `calloc` may return null for a size of zero, which
    // would pass for a lack of memory.
    const auto texels = static_cast<std::size_t>(std::max(size.Width, 1)) * std::max(size.Height, 1);
    Texture& texture = _textures[++_lastId] = {size, {}};
    texture.Pixels.reset(static_cast<Rgba*>(std::calloc(texels, sizeof(Rgba))));
    if (!texture.Pixels) throw std::bad_alloc();
    return _lastId;
}

void SoftwareRenderer::UploadRows(TextureId texture, int x, int y, const Bitmap& pixels, int firstRow,
                                  int rowCount) {
    Texture& target = _textures.at(texture);
    // What would reach past the right or bottom is cut: 20 pixels at `x` 90 in a texture 100 wide
    // leave 10. `x` and `y` themselves must not be negative.
    const int width = std::min(pixels.Width, target.Size.Width - x);
    const int height = std::min({rowCount, pixels.Height - firstRow, target.Size.Height - y});
    for (int line = 0; line < height && width > 0; ++line)
        std::copy_n(&pixels.At(0, firstRow + line), width, target.Row(y + line) + x);
}

// Handing a large texture's memory back to the system takes a while, so it happens on a thread of its own.
void SoftwareRenderer::DestroyTexture(TextureId texture) {
    const auto found = _textures.find(texture);
    if (found == _textures.end()) return;
    // A future from `std::async` waits for its task when destroyed, so futures are kept in
    // `_freeing` and dropped here once their tasks have finished.
    std::erase_if(_freeing, [](const std::future<void>& freeing) {
        return freeing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    _freeing.push_back(std::async(std::launch::async, [pixels = std::move(found->second.Pixels)]() mutable {
        RunBelowTheMainThread();
        // Freed explicitly, so that it happens on this thread and not when the lambda itself is
        // destroyed.
        pixels.reset();
    }));
    _textures.erase(found);
}

Bitmap SoftwareRenderer::Capture(const DrawList& list, PixelSize size) {
    Bitmap picture(size.Width, size.Height, {0, 0, 0, 255});
    for (const DrawBatch& batch : list.Batches) {
        const Texture& texture = _textures.at(batch.Texture);
        for (const auto& [corners] : list.Quads.subspan(batch.FirstQuad, batch.QuadCount)) {
            // One corner out of range drops the whole quad, before its position is converted to
            // the grid.
            if (!std::ranges::all_of(corners, isDrawable)) continue;
            drawTriangle(picture, batch.Clip, texture, corners[0], corners[1], corners[2]);
            drawTriangle(picture, batch.Clip, texture, corners[0], corners[2], corners[3]);
        }
    }
    return picture;
}
