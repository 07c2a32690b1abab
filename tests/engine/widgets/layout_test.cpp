/*
 * Checks the positions and sizes that layouts give their children after a frame. Sizes are in
 * canvas units, two to a pixel, and screen rectangles in pixels.
 */
#include "engine/widgets/layout.h"

#include "engine/pixels.h"
#include "support/engine_test.h"

using Arranging = EngineTest;

TEST_F(Arranging, ARowPlacesItsActiveChildrenWhateverTheirPivotAndZoom) {
    GameObject& row = Canvas().AddChild().Sized(1000, 100);
    row.Add<Layout>(Layout::Row(20, Align::Start));
    const GameObject& first = row.AddChild().Sized(100, 40).Pivoted(Anchors::TOP_LEFT);
    row.AddChild().Sized(100, 40).Hidden();
    const GameObject& second = row.AddChild().Sized(100, 40).Zoomed(2);
    Frame();
    EXPECT_EQ(first.ScreenRect(), (Rect{{262, 278}, {312, 298}}));
    // The hidden child takes neither room nor a gap, so second starts 10 pixels after first ends
    // at 312. Its doubled size counts in full.
    EXPECT_EQ(second.ScreenRect(), (Rect{{322, 268}, {422, 308}}));
}

TEST_F(Arranging, NestedLayoutsTakeTheirContentsSizeWithinOneFrame) {
    GameObject& column = Canvas().AddChild();
    column.Add<Layout>(Layout::Column(10));
    GameObject& grid = column.AddChild();
    grid.Add<Layout>(Layout::Grid(2, {20, 30}));
    for (int i = 0; i < 3; ++i) grid.AddChild().Sized(100, 100);
    column.AddChild().Sized(50, 50);
    Frame();
    // The grid is 2 x 100 + 20 wide and 2 x 100 + 30 high; the column adds a gap of 10 and the 50
    // below. The grid must be measured before the column to get this in one frame.
    EXPECT_EQ(column.Size(), (Vec2{220, 290}));
    EXPECT_EQ(grid.GetChildren()[1]->Position, (Vec2{60, 65}));
    // The third child is alone in its row and is centred there.
    EXPECT_EQ(grid.GetChildren()[2]->Position, (Vec2{0, -65}));

    grid.GetChildren()[2]->Destroy();
    Frame();
    EXPECT_EQ(column.Size(), (Vec2{220, 160}));
}
