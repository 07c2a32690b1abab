/*
 * Draws quads into a picture of 8 x 8 pixels and compares the red values of one row. Add collects
 * quads, and Row draws all of those collected so far as one batch with the given texture and clip.
 */
#include "platform/graphics/software_renderer.h"

#include <gtest/gtest.h>

namespace {

class SoftwareDrawing : public testing::Test {
protected:
    static constexpr Rgba WHITE{255, 255, 255, 255}, BLACK{0, 0, 0, 255};
    static constexpr Rect EVERYWHERE{{-100, -100}, {100, 100}};

    void Add(const Rect& area, Rgba tint = WHITE) {
        // The corners go round from Min by way of the top right, each with the matching corner of
        // the texture.
        Quads.push_back({{{area.Min, tint, {0, 0}},
                          {{area.Max.X, area.Min.Y}, tint, {1, 0}},
                          {area.Max, tint, {1, 1}},
                          {{area.Min.X, area.Max.Y}, tint, {0, 1}}}});
    }

    // The red of an 8 x 8 picture's pixels along one row.
    std::vector<int> Row(int y, const Bitmap& texture, const Rect& clip = EVERYWHERE) {
        const DrawBatch batch{Drawing.CreateTexture({texture.Width, texture.Height}), clip, 0,
                              static_cast<int>(Quads.size())};
        Drawing.Upload(batch.Texture, 0, 0, texture);
        const Bitmap picture = Drawing.Capture({Quads, {&batch, 1}}, {8, 8});
        std::vector<int> reds;
        reds.reserve(picture.Width);
        for (int x = 0; x < picture.Width; ++x) reds.push_back(picture.At(x, y).R);
        return reds;
    }

    SoftwareRenderer Drawing;
    std::vector<Quad> Quads;
};

}  // namespace

TEST_F(SoftwareDrawing, NoPixelIsMissedOrDrawnTwiceAlongASharedEdge) {
    // An alpha of 51 is a fifth of 255, so one layer of 200 over black gives 40; a gap would show
    // 0 and a second layer more than 40. The shared edge at 3.5 runs exactly through the centre of
    // pixel 3.
    Add({{-0.5, -0.5}, {3.5, 3.5}}, {200, 0, 0, 51});
    Add({{9, -0.5}, {3.5, 3.5}}, {200, 0, 0, 51});  // mirrored, so its corners run the other way
    for (int y = 0; y < 3; ++y) EXPECT_EQ(Row(y, Bitmap(1, 1, WHITE)), std::vector(8, 40));
}

TEST_F(SoftwareDrawing, APictureBetweenTwoPixelsIsSharedByThem) {
    Bitmap dot(4, 1, BLACK);
    dot.At(1, 0).R = 200;
    Add({{1.25, 0}, {5.25, 1}});
    // The dot covers 2.25 to 3.25, so pixel 2 gets three quarters of 200 and pixel 3 one quarter.
    EXPECT_EQ(Row(0, dot), (std::vector{0, 0, 150, 50, 0, 0, 0, 0}));
}

TEST_F(SoftwareDrawing, StaysWithinTheClipAndSkipsBrokenQuads) {
    Add(EVERYWHERE, {9, 0, 0, 255});
    // This quad is white, so any part of it that got drawn would show as 255 instead of 9.
    Add({{0, 0}, {std::nanf(""), 1e30F}});
    const Rect clip{{2.2, 1}, {4.8, 50}};
    EXPECT_EQ(Row(0, Bitmap(1, 1, WHITE), clip), std::vector(8, 0));
    // The clip from 2.2 to 4.8 keeps columns 2, 3 and 4 whole.
    EXPECT_EQ(Row(1, Bitmap(1, 1, WHITE), clip), (std::vector{0, 0, 9, 9, 9, 0, 0, 0}));
}
