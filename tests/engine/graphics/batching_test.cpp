/*
 * Records textured quads and their batches in painter's order, passes them through Batching, and
 * requires the software renderer to give exactly the same pixels for both lists. One test lays out
 * a scene whose smallest batch count can be worked out by hand, and the other compares 300
 * pseudo-random frames. Add fills Quads and Batches together, Painted hands both over as a list,
 * and Shot turns a list into a bitmap. The comparison allows no tolerance, so a single quad drawn
 * in the wrong order over another shows up as a difference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/graphics/painter.h"
#include "platform/graphics/software_renderer.h"

namespace {

// Quads on two or three textures, painted back to front in batches as the painter gathers them, and drawn
// both so and reordered.
class Reordering : public testing::Test {
protected:
    static constexpr PixelSize SCREEN{48, 32};
    static constexpr Rect WHOLE{{0, 0}, {48, 32}};

    Reordering() {
        for (int t = 0; t < 3; ++t) {
            Bitmap pixels(4, 4);
            for (int i = 0; i < 16; ++i) {
                // Each texel differs from its neighbours, so a swapped or shifted quad changes the
                // picture. Red may pass 255 and wraps in the cast: texture 2 at texel 15 gives 40
                // + 100 + 135 = 275, stored as 19. Alpha runs from 120 to 240, so no texel is
                // fully opaque.
                pixels.Pixels[static_cast<std::size_t>(i)] = {
                    static_cast<std::uint8_t>(40 + 50 * t + 9 * i), static_cast<std::uint8_t>(200 - 60 * t),
                    static_cast<std::uint8_t>(13 * i), static_cast<std::uint8_t>(120 + 8 * i)};
            }
            Textures[t] = Drawing.CreateTexture({4, 4});
            Drawing.Upload(Textures[t], 0, 0, pixels);
        }
    }

    // A rectangle turned by that angle about its centre.
    void Add(int texture, const Rect& area, Rgba tint, const Rect& clip = WHOLE, float degrees = 0) {
        const Vec2 centre = area.Centre();
        const float turn = degrees * 3.14159265F / 180;
        const auto turned = [&](Vec2 corner) {
            const Vec2 from = corner - centre;
            return centre + Vec2{from.X * std::cos(turn) - from.Y * std::sin(turn),
                                 from.X * std::sin(turn) + from.Y * std::cos(turn)};
        };
        const TextureId id = Textures[texture];
        // A batch is extended only while texture and clip both equal those of the last one; an
        // earlier batch that matches is not reopened. Textures 0, 0, 1, 0 under one clip therefore
        // make three batches.
        if (Batches.empty() || Batches.back().Texture != id || !(Batches.back().Clip == clip))
            Batches.push_back({id, clip, static_cast<int>(Quads.size()), 0});
        ++Batches.back().QuadCount;
        Quads.push_back({{{turned(area.Min), tint, {0, 0}},
                          {turned({area.Max.X, area.Min.Y}), tint, {1, 0}},
                          {turned(area.Max), tint, {1, 1}},
                          {turned({area.Min.X, area.Max.Y}), tint, {0, 1}}}});
    }

    DrawList Painted() const { return {Quads, Batches}; }

    Bitmap Shot(const DrawList& list) { return Drawing.Capture(list, SCREEN); }

    SoftwareRenderer Drawing;
    TextureId Textures[3] = {};
    std::vector<Quad> Quads;
    std::vector<DrawBatch> Batches;
    Batching Order;
};

}  // namespace

TEST_F(Reordering, DrawsTheSamePixelsInFewerBatches) {
    constexpr Rgba HALF{255, 255, 255, 128}, SOLID{255, 255, 255, 255};
    // Apart on one row, on pages in turn.
    Add(0, {{2, 2}, {10, 10}}, HALF);
    Add(1, {{12, 2}, {20, 10}}, HALF);
    Add(0, {{22, 2}, {30, 10}}, SOLID);
    Add(1, {{32, 2}, {40, 10}}, HALF);
    // Each over the one before.
    Add(0, {{2, 14}, {14, 26}}, SOLID);
    Add(1, {{8, 18}, {20, 30}}, HALF);
    Add(0, {{16, 14}, {28, 24}}, HALF);
    // Partly outside its clip, and within it, over the one before.
    const Rect clip{{34, 14}, {46, 30}};
    Add(1, {{30, 12}, {47, 31}}, HALF, clip);
    Add(0, {{36, 16}, {44, 24}}, HALF, clip);
    // Each quad has another texture than the one before it, so none share a batch as painted.
    ASSERT_EQ(Batches.size(), 9);

    const DrawList ordered = Order.Order(Painted(), WHOLE);
    // Five can be reached: the row's texture 0 quads with the first of the stack, the row's
    // texture 1 quads with the second, the third alone because it overlaps the second, and the two
    // clipped quads, which overlap each other, one by one.
    EXPECT_LE(ordered.Batches.size(), 5);
    EXPECT_EQ(ordered.Quads.size(), Quads.size());
    EXPECT_TRUE(Shot(ordered).Pixels == Shot(Painted()).Pixels);
}

// Rectangles at random, some turned, some clipped, some broken, some off the screen, all half see-through.
TEST_F(Reordering, AnyFrameLooksAsPainted) {
    // The second clip has edges between pixels, and the third reaches past the 48 by 32 screen.
    const Rect clips[] = {WHOLE, {{5.5F, 3}, {30.25F, 20}}, {{20, 10}, {60, 40}}};
    // The fixed seed repeats the same sequence on each run, so a frame number that fails can be
    // found again.
    std::mt19937 random(7);
    const auto uniform = [&random](float from, float to) {
        return std::uniform_real_distribution<float>(from, to)(random);
    };
    for (int frame = 0; frame < 300; ++frame) {
        // Both lists must be emptied together, since the batches hold indices into the quads.
        Quads.clear();
        Batches.clear();
        for (int q = 0; q < 24; ++q) {
            const Vec2 corner{uniform(-8, 50), uniform(-8, 34)};
            const Rect area{corner, corner + Vec2{uniform(0.2F, 16), uniform(0.2F, 12)}};
            const Rgba tint{
                static_cast<std::uint8_t>(random() % 256), static_cast<std::uint8_t>(random() % 256),
                static_cast<std::uint8_t>(random() % 256), static_cast<std::uint8_t>(60 + random() % 196)};
            const int texture = static_cast<int>(random() % 3);
            // Four draws in six take the whole screen, and the other two clips get one in six
            // each.
            const Rect& clip = clips[random() % 6 < 4 ? 0 : 1 + random() % 2];
            const float degrees = random() % 4 == 0 ? uniform(0, 360) : 0;
            if (random() % 50 == 0) {
                // About one quad in fifty has a right edge that is not a number and a bottom edge
                // at 1e30, which the ordering must survive without changing the picture.
                Add(texture, {{0, 0}, {std::nanf(""), 1e30F}}, tint, clip);
            } else {
                Add(texture, area, tint, clip, degrees);
            }
        }
        const Bitmap painted = Shot(Painted());
        const DrawList ordered = Order.Order(Painted(), WHOLE);
        ASSERT_TRUE(Shot(ordered).Pixels == painted.Pixels) << frame;
    }
}
