/*
 * Runs the SDL rasterizer on the program's own resources and checks pixels, glyph positions and
 * font metrics. The fixture builds a new rasterizer for each test.
 */
#include <gtest/gtest.h>

#include "platform/files/resources.h"
#include "platform/graphics/sdl_rasterizer.h"

namespace {

class Rasterizing : public testing::Test {
protected:
    SdlRasterizer Drawn{Resources()};
};

}  // namespace

TEST_F(Rasterizing, APictureIsStretchedAndItsClearEdgeKeepsItsColour) {
    const Bitmap picture =
        Drawn.Picture(R"(<?xml version="1.0"?><svg width="10" height="10" viewBox="0 0 10 10">
        <rect width="5" height="5" fill="#ff8000"/></svg>)",
                      {40, 8});
    ASSERT_EQ((PixelSize{picture.Width, picture.Height}), (PixelSize{40, 8}));
    // The filled half ends at 5 of 10 units, which is 20 of 40 pixels, so 19 is the last solid
    // column. Column 20 is clear but still orange, because smoothing between the two would
    // otherwise blend in a foreign colour.
    EXPECT_EQ(picture.At(19, 3), (Rgba{255, 128, 0, 255}));
    EXPECT_EQ(picture.At(20, 4), (Rgba{255, 128, 0, 0}));
    EXPECT_TRUE(Drawn.Picture("no picture", {8, 8}).Pixels.empty());
}

TEST_F(Rasterizing, GlyphsStandOnTheBaseline) {
    const auto bottomOf = [this](char32_t character, int size) {
        const GlyphBitmap glyph = Drawn.Glyph(FontFace::Rounded, character, size, 0);
        // Y grows downwards from the baseline, so 0 means standing on it and a positive result
        // means reaching below it, as the p does.
        return glyph.Offset.Y + static_cast<float>(glyph.Pixels.Height);
    };
    for (int size : {20, 100}) {
        for (char32_t character : {U'H', U'x', U'Й', U'É'}) EXPECT_NEAR(bottomOf(character, size), 0, 1);
    }
    EXPECT_GT(bottomOf(U'p', 100), 15);
    EXPECT_TRUE(Drawn.Glyph(FontFace::Rounded, U' ', 40, 3).Pixels.Pixels.empty());
}

TEST_F(Rasterizing, AnOutlinedGlyphIsSolidAndLiesAroundThePlainOne) {
    const GlyphBitmap plain = Drawn.Glyph(FontFace::Rounded, U'l', 60, 0),
                      fat = Drawn.Glyph(FontFace::Rounded, U'l', 60, 4);
    // An outline of 4 adds 4 pixels on each side: the corner moves by -4 and the height grows by
    // 8.
    EXPECT_EQ(fat.Offset, (plain.Offset - Vec2{4, 4}));
    ASSERT_EQ(fat.Pixels.Height, plain.Pixels.Height + 8);
    const int middle = plain.Pixels.Height / 2;
    // Column 0 is left out because smoothing may leave the outer edge partly clear.
    for (int x = 1; x < 12; ++x) EXPECT_EQ(fat.Pixels.At(x, middle).A, 255) << x;
}

TEST_F(Rasterizing, MetricsAreFractionsOfTheSize) {
    EXPECT_FALSE(Drawn.HasGlyph(FontFace::Rounded, U'猫'));
    EXPECT_NEAR(Drawn.Advance(FontFace::Chinese, U'猫'), 1, 0.01);
    EXPECT_LT(Drawn.Kerning(FontFace::Rounded, U'A', U'V'), -0.01);
    EXPECT_NEAR(Drawn.Kerning(FontFace::Rounded, U'H', U'H'), 0, 0.01);
}

TEST_F(Rasterizing, AMissingFontStopsTheStart) {
    EXPECT_THROW(SdlRasterizer{Resources("/nowhere")}, std::runtime_error);
}
