/*
 * Checks where objects land on the screen, which collider the camera picks, what it renders and
 * what the screen description reports. Canvas units are half a pixel on the starting 1024 x 576
 * screen, and y grows upwards on the canvas but downwards in pixels. The expected rectangles
 * follow from these two facts.
 */
#include "engine/graphics/bitmap_filters.h"
#include "engine/pixels.h"
#include "engine/scene/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "support/engine_test.h"

using Placing = EngineTest;

TEST_F(Placing, AnchorsAndStretchingFollowTheScreen) {
    GameObject& corner = Canvas().AddChild().Sized(200, 100).At(-20, -40);
    corner.Anchored(Anchors::TOP_RIGHT).Pivoted(Anchors::TOP_RIGHT);
    const GameObject& sheet = Canvas().AddChild().Stretched(100, 20);
    EXPECT_EQ(corner.ScreenRect(), (Rect{{914, 20}, {1014, 70}}));
    EXPECT_EQ(sheet.ScreenRect(), (Rect{{50, 10}, {974, 566}}));

    Send({.What = HostEvent::Kind::Resize, .Size = {2048, 1536}});
    // At this size one unit is one pixel, so the 200 x 100 corner takes 200 x 100 pixels and its
    // margins become 20 and 40.
    EXPECT_EQ(corner.ScreenRect(), (Rect{{1828, 40}, {2028, 140}}));
    EXPECT_EQ(sheet.Size(), (Vec2{1848, 1496}));
}

TEST_F(Placing, RotationIsAnticlockwiseAndScreenPositionsConvertBack) {
    GameObject& arm = Canvas().AddChild().Sized(80, 40);
    arm.Rotation = 90;
    arm.Scale = {2, 2};
    GameObject& hand = arm.AddChild().Anchored(Anchors::RIGHT).At(60, 0);
    // The right anchor gives 40 and the offset 60; doubled by the scale that is 200 units, or 100
    // pixels, turned to point straight up from (512, 288).
    EXPECT_LT((hand.ScreenPosition() - Vec2{512, 188}).Length(), 0.01F);

    hand.SetScreenPosition({30, 500});
    EXPECT_LT((hand.ScreenPosition() - Vec2{30, 500}).Length(), 0.01F);
}

TEST_F(Placing, TheCameraPicksTheFrontmostActiveCollider) {
    Camera& camera = Engine.Camera();
    camera.SetOrthographicSize(2.88F);  // a pixel to each unit
    camera.SetPosition({1, 1});
    const auto& box = World().AddChild().Sized(200, 200).Add<Collider>();
    const auto& ball = World().AddChild().Sized(200, 200).Add<Collider>(Collider::Shape::Round);

    // Moving the camera by (1, 1) shifts the view by 100 pixels, so both shapes are centred on
    // (412, 388). The ball was added later and lies in front.
    EXPECT_EQ(camera.Pick({412, 388}), &ball);
    // 90 pixels off both ways is 127 from the centre, outside the ball's radius of 100 but inside
    // the box.
    EXPECT_EQ(camera.Pick({322, 478}), &box);
    EXPECT_EQ(camera.Pick({520, 388}), nullptr);
    ball.Object().SetActive(false);
    EXPECT_EQ(camera.Pick({412, 388}), &box);
}

TEST_F(Placing, TheCameraRendersTheWorldAloneAndABlurSpreadsIt) {
    Engine.Camera().SetOrthographicSize(2.88F);
    World().AddChild().Stretched(-1000, -1000).Add<Image>("", BLUE);
    World().AddChild().Sized(200, 80).At(0, 100).Add<Image>("", RED);
    Canvas().AddChild().Stretched().Add<Image>();

    Bitmap picture = Engine.Camera().Render(4);
    // The picture is a quarter of the screen's size: 412 to 612 becomes 103 to 153. The image on
    // the canvas must not show up in it.
    EXPECT_EQ(AreaOf(picture, RED), (Rect{{103, 37}, {153, 57}}));
    Blur(picture, 2);
    // Pure red draws back 4 pixels on each side as blue mixes in, and some red reaches out beyond
    // the old edge at 103.
    EXPECT_EQ(AreaOf(picture, RED), (Rect{{107, 41}, {149, 53}}));
    EXPECT_GT(picture.At(101, 47).R, 0);
}

TEST_F(Placing, TheScreenDescriptionKnowsWhatIsInViewAndWithinReach) {
    Canvas().AddChild("Panel").AddChild("Ok").Sized(100, 100).Add<Button>();
    Canvas().AddChild("Away").Sized(100, 100).At(2000, 0);
    Canvas().AddChild("Faded").Sized(100, 100).Alpha = 0;
    EXPECT_FALSE(Sees("Away") || Sees("Faded") || Sees("Away/Ok"));
    EXPECT_TRUE(Engine.FindVisible("Panel/Ok").value().Tappable);

    Canvas().AddChild().Stretched().Add<PointerTarget>();
    // The new target covers the button, which stays visible but can no longer be reached by a tap.
    EXPECT_FALSE(Engine.FindVisible("Ok").value().Tappable);
}
