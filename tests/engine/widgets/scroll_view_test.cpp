/*
 * Drives scroll views with touches, the wheel and Reveal, then checks the offset and which taps
 * count as clicks. List builds a view with three of its items showing, each a button that adds to
 * a shared counter. Pointer positions are in pixels but offsets are in canvas units, so a drag of
 * 100 pixels scrolls by 200.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "support/engine_test.h"

namespace {

class Scrolling : public EngineTest {
protected:
    // The view covers the pixels from (362, 138) to (662, 438), three items' worth.
    ScrollView& List(ScrollView::Axis axis, int items) {
        auto& list = Canvas().AddChild().Sized(600, 600).Add<ScrollView>(axis);
        list.Content().Add<Layout>(axis == ScrollView::Axis::Vertical ? Layout::Column(0) : Layout::Row(0));
        for (int i = 0; i < items; ++i) {
            auto& item = list.Content().AddChild(std::to_string(i)).Sized(200, 200).Add<Button>();
            item.OnClick.Add(item, [this] { ++Clicks; });
        }
        // Lets the layouts size the content, which the scrolling range depends on.
        Frame();
        return list;
    }

    int Clicks = 0;
};

TEST_F(Scrolling, ADragTakesOverAPressButAWobbleDoesNot) {
    const ScrollView& list = List(ScrollView::Axis::Horizontal, 10);
    Down({512, 288});
    Move({507, 288});
    Up({507, 288});
    // Five pixels of movement still count as a press.
    EXPECT_EQ(Clicks, 1);

    Down({512, 288});
    Move({412, 288});
    // Holding still before letting go takes away the speed, so the list stays at 200 and does not
    // coast.
    Wait(1);
    Up({412, 288});
    Wait(1);
    EXPECT_NEAR(list.Offset(), 200, 1);
    // After the drag, item 0 lies between x = 262 and 362, just outside the view, and must not be
    // clicked there.
    Tap({340, 288});  // on an item, but beyond the view's edge
    EXPECT_EQ(Clicks, 1);
}

TEST_F(Scrolling, AFlingCoastsOnAndSettlesAtTheEnd) {
    const ScrollView& list = List(ScrollView::Axis::Vertical, 6);
    Down({512, 400});
    for (const float y : {350.F, 300.F, 250.F}) Move({512, y});
    Up({512, 250});
    Wait(2);
    // Six items make 1200 units, and less the 600 in view that leaves 600. The finger covers 300
    // of them, so the rest must come from coasting.
    EXPECT_NEAR(list.Offset(), 600, 0.5);
    EXPECT_NEAR(Canvas().Find("5")->ScreenRect().Max.Y, 438, 0.5);
}

TEST_F(Scrolling, TheWheelTurnsTheListUnderThePointerAndAFingerStopsIt) {
    const ScrollView& list = List(ScrollView::Axis::Vertical, 10);
    Send({.What = HostEvent::Kind::Wheel, .Position = {20, 20}, .WheelSteps = -1});
    EXPECT_EQ(list.Offset(), 0);
    Send({.What = HostEvent::Kind::Wheel, .Position = {512, 288}, .WheelSteps = -1});
    Wait(0.25);
    const float offset = list.Offset();
    EXPECT_GT(offset, 100);
    Down({512, 288});
    Wait(0.25);
    EXPECT_EQ(list.Offset(), offset);
}

TEST_F(Scrolling, RevealGoesJustFarEnoughEvenWhileThePopupHasNoSizeYet) {
    for (const auto axis : {ScrollView::Axis::Horizontal, ScrollView::Axis::Vertical}) {
        ScrollView& list = List(axis, 10);
        // With no scale there are no screen distances to measure, so Reveal has to work in the
        // content's own units.
        list.Object().Scale = {};
        list.Reveal(*list.Content().Find("7"));
        // Item 7 ends at 1600, and less the 600 in view that gives 1000. Item 6 is then in view
        // already and moves nothing, while item 2 starts at 400 and is brought to the near edge.
        EXPECT_EQ(list.Offset(), 1000);
        list.Reveal(*list.Content().Find("6"));
        EXPECT_EQ(list.Offset(), 1000);
        list.Reveal(*list.Content().Find("2"));
        EXPECT_EQ(list.Offset(), 400);
    }
}

TEST_F(Scrolling, AShortRowIsCentredFromItsFirstFrame) {
    EXPECT_EQ(List(ScrollView::Axis::Horizontal, 1).Content().ScreenRect().Centre().X, 512);
}

}  // namespace
