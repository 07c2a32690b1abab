/*
 * Draws images and measures where their red and blue land in a screenshot. The fixture defines two
 * pictures, a red and blue flag and a red frame with a blue border, before any test body runs.
 * Show puts an image in a box of 800 x 400 units, twice as wide as it is high, so stretching,
 * proportion and filling can be told apart by the rectangles found.
 */
#include "engine/widgets/image.h"

#include "engine/graphics/pictures.h"
#include "engine/pixels.h"
#include "support/engine_test.h"

namespace {

// Red inside a blue border.
constexpr const char* FRAME_SVG = R"(<svg width="100" height="100" viewBox="0 0 100 100" data-slice="30 30">
    <rect width="100" height="100" fill="#00f"/><rect x="20" y="20" width="60" height="60" fill="#f00"/></svg>)";

class Images : public EngineTest {
protected:
    Images() {
        Engine.Pictures().Define("flag", FLAG_SVG);
        Engine.Pictures().Define("frame", FRAME_SVG);
    }

    // In the pixels from (312, 188) to (712, 388).
    Image& Show(std::string_view picture) { return Canvas().AddChild().Sized(800, 400).Add<Image>(picture); }
    Rect Shown(Color color) { return AreaOf(Engine.Screenshot(), color); }
};

TEST_F(Images, APictureStandsUprightInProportionAndFillsFromTheLeft) {
    Image& image = Show("flag");
    // The square picture takes 200 x 200 pixels in the middle of the box, and its red half ends at
    // 288.
    EXPECT_PRED2(IsAbout, Shown(RED), (Rect{{412, 188}, {612, 288}}));
    image.FillAmount = 0.75F;
    // Three quarters of 200 pixels is 150, counted from 412.
    EXPECT_PRED2(IsAbout, Shown(RED), (Rect{{412, 188}, {562, 288}}));
}

TEST_F(Images, AClockwiseFillSweepsFromTheTop) {
    Image& image = Show("flag");
    image.Fill = Image::FillDirection::Clockwise;
    image.FillAmount = 0.375F;
    // 0.375 of a turn is 135 degrees from the top, so the upper right quarter is full and the
    // upper left one empty.
    EXPECT_PRED2(IsAbout, Shown(RED), (Rect{{512, 188}, {612, 288}}));
    const Bitmap shot = Engine.Screenshot();
    // This point lies at about 118 degrees, inside the sweep; the next, at about 159, lies beyond
    // it.
    EXPECT_EQ(shot.At(590, 330), BLUE.Bytes());
    EXPECT_NE(shot.At(540, 360), BLUE.Bytes());
}

TEST_F(Images, ASlicedPictureKeepsItsBorders) {
    Image& image = Show("frame");
    // The border stays 20 units, or 10 pixels, wide. Plain stretching would make it 80 pixels at
    // the sides.
    EXPECT_PRED2(IsAbout, Shown(RED), (Rect{{322, 198}, {702, 378}}));
    image.FillAmount = 0.5F;
    // Half of the box ends at 512, yet red ends at 502: the frame is drawn narrower with its right
    // border kept, not cut off.
    EXPECT_PRED2(IsAbout, Shown(RED), (Rect{{322, 198}, {502, 378}}));
}

TEST_F(Images, GreyAndAlphaPassDownTheTree) {
    // A black ground, so that red at half alpha comes out near 128.
    Canvas().AddChild().Stretched().Add<Image>("", Color{0, 0, 0});
    GameObject& parent = Canvas().AddChild();
    parent.AddChild().Add<Image>("flag");
    parent.Grey = true;
    EXPECT_EQ(Engine.Screenshot().At(512, 275), RED.Greyed().Bytes());
    parent.Grey = false;
    parent.Alpha = 0.5F;
    EXPECT_NEAR(Engine.Screenshot().At(512, 275).R, 128, 1);
}

TEST_F(Images, ClipsNestAndEndWithTheirObject) {
    GameObject& outer = Canvas().AddChild().Sized(400, 400);
    GameObject& inner = outer.AddChild().Sized(400, 400).At(200, 100);
    outer.ClipsChildren = inner.ClipsChildren = true;
    inner.AddChild().Sized(3000, 3000).Add<Image>("", RED);
    Canvas().AddChild().Sized(20, 20).At(-900, 0).Add<Image>("", BLUE);
    // The clips cover (412, 188) to (612, 388) and (512, 138) to (712, 338); red shows where they
    // overlap.
    EXPECT_EQ(Shown(RED), (Rect{{512, 188}, {612, 338}}));
    // Drawn after the clipped objects and outside both clips, so it would vanish if a clip were
    // left on.
    EXPECT_EQ(Shown(BLUE), (Rect{{57, 283}, {67, 293}}));
}

TEST_F(Images, AMissingPictureIsReportedOnceAndShowsNothing) {
    const Bitmap empty = Engine.Screenshot();
    Logged.ExpectError("no_such_picture");
    Show("no_such_picture");
    Show("no_such_picture");
    EXPECT_TRUE(Engine.Screenshot().Pixels == empty.Pixels);
    EXPECT_EQ(Logged.Errors().size(), 1U);
}

}  // namespace
