#include "engine/graphics/atlas.h"

#include <fmt/core.h>

#include <thread>

#include "engine/graphics/pictures.h"
#include "engine/pixels.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/graphics/software_renderer.h"
#include "support/engine_test.h"

using Packing = EngineTest;

TEST_F(Packing, RegionsNeverOverlapAndSpillOntoFurtherPages) {
    std::vector<Region> regions;
    for (int i = 0; i < 40; ++i) {
        const Region added = Engine.Atlas().Add(Bitmap(100 + i * 274 % 1400, 100 + i * 422 % 1200));
        EXPECT_EQ(added.Uv.Intersection({{0, 0}, {1, 1}}), added.Uv);
        for (const Region& other : regions) {
            EXPECT_TRUE(other.Texture != added.Texture || other.Uv.Intersection(added.Uv).IsEmpty());
        }
        regions.push_back(added);
    }
    EXPECT_NE(regions.front().Page, regions.back().Page);
}

// A page that nothing has shown lately goes to new pixels, and what it held asks for its own again.
TEST_F(Packing, TheScreenLooksTheSameAfterItsPagesWentToOtherPixels) {
    Engine.Pictures().Define("flag", FLAG_SVG);
    GameObject& screen = Canvas().AddChild();
    screen.AddChild().At(-200, 0).Add<Image>("flag");
    screen.AddChild().Sized(50, 50).At(200, 0).Add<Image>("", RED);
    screen.AddChild().Sized(50, 50).At(300, 0).Add<Image>().SetBitmap(Bitmap(4, 4, BLUE.Bytes()));
    screen.AddChild().Sized(200, 100).Add<Text>(TextStyle{.Color = BLUE}, "Hello");
    const Bitmap before = Engine.Screenshot();
    const int generation = Engine.Atlas().Generation();

    screen.SetActive(false);
    for (int frame = 0; frame < 3; ++frame) Engine.BuildDrawList();
    for (int i = 0; i < 40; ++i) {
        Engine.BuildDrawList();
        Engine.Atlas().Add(Bitmap(1000, 1000));
    }
    EXPECT_LE(Engine.Atlas().Texels(), Engine.Atlas().Budget());

    screen.SetActive(true);
    EXPECT_TRUE(Engine.Screenshot().Pixels == before.Pixels);
    EXPECT_EQ(Engine.Atlas().Generation(), generation);
}

TEST_F(Packing, DraggingTheWindowsEdgeRasterisesOnlyOnceItRests) {
    Engine.Pictures().Define("flag", FLAG_SVG);
    Canvas().AddChild().Sized(800, 400).Add<Image>("flag");
    Canvas().AddChild().Sized(200, 100).Add<Text>(TextStyle{}, "Hello");
    const auto sources = [this] {
        std::vector<Vec2> corners;
        for (const Quad& quad : Engine.BuildDrawList().Quads) corners.push_back(quad.Corners[2].Uv);
        return corners;
    };
    Engine.Screenshot();
    const std::vector<Vec2> before = sources();

    for (int width = 1100; width <= 2000; width += 20) {
        Send({.What = HostEvent::Kind::Resize, .Size = {width, width / 2}});
        ASSERT_TRUE(sources() == before) << width;
    }
    Wait(0.5);
    Engine.Screenshot();
    EXPECT_FALSE(sources() == before);
}

TEST_F(Packing, PicturesNewToAFrameArePackedInTheOrderTheyAreShown) {
    const Color colors[] = {RED, {0, 1, 0}, BLUE, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
    GameObject& greyed = Canvas().AddChild();
    greyed.Grey = true;
    for (int i = 0; i < 6; ++i) {
        const Rgba fill = colors[i].Bytes();
        const std::string name = fmt::format("square{}", i);
        Engine.Pictures().Define(name,
                                 fmt::format(R"(<svg width="100" height="100" viewBox="0 0 100 100"><rect )"
                                             R"(width="100" height="100" fill="#{:02x}{:02x}{:02x}"/></svg>)",
                                             fill.R, fill.G, fill.B));
        (i == 5 ? greyed : Canvas()).AddChild().Sized(160, 160).At(-500 + 200 * i, 0).Add<Image>(name);
    }

    // One shelf, filled from the left, once the pictures asked for in the first frame are there.
    Engine.BuildDrawList();
    Engine.Pictures().Finish();
    const DrawList list = Engine.BuildDrawList();
    ASSERT_EQ(list.Batches.size(), 1);
    EXPECT_NE(list.Batches[0].Texture, 0);
    ASSERT_EQ(list.Quads.size(), 6);
    for (std::size_t i = 1; i < 6; ++i)
        EXPECT_GT(list.Quads[i].Corners[0].Uv.X, list.Quads[i - 1].Corners[0].Uv.X) << i;

    const Bitmap shot = Engine.Screenshot();
    for (int i = 0; i < 6; ++i) {
        const Color shown = i == 5 ? colors[i].Greyed() : colors[i];
        const float middle = 512 + (-500 + 200 * static_cast<float>(i)) / 2;
        EXPECT_PRED2(IsAbout, AreaOf(shot, shown), (Rect{{middle - 40, 248}, {middle + 40, 328}})) << i;
    }
}

// The pages lie side by side in one texture, so that a screen draws in one call whichever pages its
// pictures lie on, with its texts over them.
TEST_F(Packing, AScreenDrawsInOneCallWhateverPagesItsPicturesLieOn) {
    for (int i = 0; i < 6; ++i) {
        GameObject& tile = Canvas().AddChild().Sized(150, 150).At(-450 + 180 * static_cast<float>(i), 0);
        tile.Add<Image>().SetBitmap(Bitmap(900, 900, BLUE.Bytes()));
        tile.AddChild().Sized(150, 60).Add<Text>(TextStyle{.Color = RED}, fmt::format("{}", i));
    }
    const Bitmap shot = Engine.Screenshot();
    ASSERT_GE(Engine.Atlas().Texels(), 6 * 1024 * 1024) << "a page for each picture";
    EXPECT_EQ(Engine.BuildDrawList().Batches.size(), 1);
    EXPECT_FALSE(AreaOf(shot, RED).IsEmpty());
    EXPECT_FALSE(AreaOf(shot, BLUE).IsEmpty());
}

// Pictures are asked for ahead while a screen's worth of room stays within the budget, counting the pages'
// free space as room.
TEST_F(Packing, PicturesThatFitIntoThePagesThereLeaveRoomForAScreen) {
    Canvas().AddChild().Sized(50, 50).Add<Image>("", RED);
    Engine.BuildDrawList();  // a screen of one page
    // The budget's pages, two of these to each but the last.
    while (Engine.Atlas().Texels() < Engine.Atlas().Budget()) Engine.Atlas().Add(Bitmap(1000, 500));

    EXPECT_TRUE(Engine.Atlas().HasRoomFor({100, 100}));
    EXPECT_TRUE(Engine.Atlas().HasRoomFor({1000, 500}));
    EXPECT_FALSE(Engine.Atlas().HasRoomFor({1020, 1020}));
}

namespace {

// Counts what becomes of the textures.
class CountingRenderer : public SoftwareRenderer {
public:
    TextureId CreateTexture(PixelSize size) override {
        ++Created;
        return SoftwareRenderer::CreateTexture(size);
    }
    void DestroyTexture(TextureId texture) override {
        ++Destroyed;
        SoftwareRenderer::DestroyTexture(texture);
    }

    int Created = 0;
    int Destroyed = 0;
};

}  // namespace

// Making and freeing a large texture holds up the frame, so the pages of pixels gone out of sight are used
// again, for pixels of the same size. What a frame shows keeps its page, past the budget if need be.
TEST(Pages, AreGivenToNewPixelsOnceNothingHasShownThemLately) {
    CountingRenderer renderer;
    Atlas atlas(renderer);
    atlas.BeginFrame({1920, 1080});
    const Region shown = atlas.Add(Bitmap(100, 100));
    std::vector<Region> all;
    const PixelSize sizes[] = {{900, 700}, {1500, 900}, {300, 40}};
    for (int frame = 0; frame < 200; ++frame) {
        atlas.BeginFrame({1920, 1080});
        atlas.Shown(shown.Page, 0.01F);
        const PixelSize size = sizes[frame % 3];
        all.push_back(atlas.Add(Bitmap(size.Width, size.Height)));
        ASSERT_LE(atlas.Texels(), atlas.Budget()) << frame;
    }
    EXPECT_TRUE(atlas.IsCurrent(shown));
    EXPECT_TRUE(atlas.IsCurrent(all.back()));
    EXPECT_EQ(renderer.Destroyed, 0);
    EXPECT_LE(renderer.Created, atlas.Budget() / (1500 * 900) + 1);
    EXPECT_EQ(atlas.Generation(), 2) << "the first screen's, never started afresh";
}

// What a frame showed a moment ago is the likeliest to come back, so its page outlasts those that only
// took pixels since; once unseen for longer, it goes first.
TEST(Pages, OneShownInTheLastFewSecondsKeepsItsPixels) {
    SoftwareRenderer renderer;
    Atlas atlas(renderer);
    atlas.BeginFrame({1920, 1080});
    const Region seen = atlas.Add(Bitmap(900, 900));
    atlas.Shown(seen.Page, 0.8F);
    const auto framesOfNewPixels = [&atlas](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            atlas.BeginFrame({1920, 1080});
            atlas.Add(Bitmap(900, 900));
            ASSERT_LE(atlas.Texels(), atlas.Budget());
        }
    };
    framesOfNewPixels(60);
    EXPECT_TRUE(atlas.IsCurrent(seen));
    framesOfNewPixels(4 * 60);
    EXPECT_FALSE(atlas.Holds(seen));
}

// A frame that shows more than the budget holds keeps all it shows.
TEST(Pages, AScreenLargerThanTheBudgetKeepsWhatItShows) {
    SoftwareRenderer renderer;
    Atlas atlas(renderer);
    atlas.BeginFrame({1024, 576});
    std::vector<Region> shown;
    while (atlas.Texels() <= 2 * atlas.Budget()) {
        shown.push_back(atlas.Add(Bitmap(1200, 1200)));
        atlas.BeginFrame({1024, 576});
        for (const Region& pixels : shown) atlas.Shown(pixels.Page, 0.1F);
    }
    EXPECT_TRUE(std::ranges::all_of(shown, [&](const Region& pixels) { return atlas.IsCurrent(pixels); }));
}

// At the budget, with every page on the screen, the page that shows least of itself takes no more pixels,
// and what is shown of it asks for its pixels anew while the old ones stand in; then it can go. A page that
// took pixels a moment ago stays, since they are what a screen has just asked for, or drawn ahead for what
// it is about to show, and would be drawn twice.
TEST(Pages, OneThatShowsLittleOfItselfIsEmptiedAtTheBudget) {
    constexpr int SECONDS_OF_FRAMES = 4 * 60;
    // A frame tells how much of their texture it drew from the pages.
    const auto shareOf = [](const Region& pixels) { return pixels.Uv.Width() * pixels.Uv.Height(); };
    for (const bool isFilledLately : {false, true}) {
        SoftwareRenderer renderer;
        Atlas atlas(renderer);
        atlas.BeginFrame({1024, 576});
        std::vector<Region> pixels;
        while (atlas.Texels() < atlas.Budget()) pixels.push_back(atlas.Add(Bitmap(1000, 1000)));
        const Region little = pixels.front();
        for (int frame = 0; frame < SECONDS_OF_FRAMES; ++frame) {
            atlas.BeginFrame({1024, 576});
            for (const Region& shown : pixels) atlas.Shown(shown.Page, shareOf(shown));
        }
        atlas.BeginFrame({1024, 576});
        if (isFilledLately) {
            const Region added = atlas.Add(Bitmap(200, 10));
            ASSERT_EQ(added.Page, little.Page);
        }
        for (const Region& shown : pixels)
            atlas.Shown(shown.Page, (shown.Page == little.Page ? 0.1F : 1) * shareOf(shown));
        atlas.Settle();

        EXPECT_EQ(atlas.IsCurrent(little), isFilledLately);
        EXPECT_TRUE(atlas.Holds(little));
        EXPECT_TRUE(atlas.IsCurrent(pixels.back()));
        if (isFilledLately) continue;
        const Region anew = atlas.Add(Bitmap(100, 100));
        EXPECT_NE(anew.Page, little.Page);
    }
}

// The sheet is a whole number of pages of shelves each way, so that the budget's worth of them lies in
// it, in one texture, whatever the screen.
TEST(Pages, TheBudgetsPagesOfShelvesAllLieInTheSheet) {
    for (const PixelSize screen : {PixelSize{1280, 720}, PixelSize{1920, 1080}, PixelSize{3840, 2160}}) {
        SoftwareRenderer renderer;
        Atlas atlas(renderer);
        atlas.BeginFrame(screen);
        std::vector<Region> pages;
        while (atlas.Texels() + 1024 * 1024 <= atlas.Budget()) pages.push_back(atlas.Add(Bitmap(1000, 1000)));
        EXPECT_TRUE(std::ranges::all_of(pages, [&](const Region& page) {
            return page.Texture == pages.front().Texture;
        })) << screen.Width;
    }
}

// What a room at 3840x2160 shows at once: three backgrounds, a panel, a card and a few pages of shelves.
// Each large picture takes the place that leaves the room around it in the largest pieces, so that all
// of them lie in the sheet.
TEST(Pages, TheLargePicturesOfAScreenFitInTheSheetBesideItsShelves) {
    SoftwareRenderer renderer;
    Atlas atlas(renderer);
    atlas.BeginFrame({3840, 2160});
    std::vector<Region> shown;
    for (const PixelSize size :
         {PixelSize{1000, 1000}, PixelSize{1000, 1000}, PixelSize{1000, 1000}, PixelSize{1000, 1000},
          PixelSize{1519, 1519}, PixelSize{2719, 1610}, PixelSize{2329, 1009}, PixelSize{1000, 1000},
          PixelSize{2924, 1064}, PixelSize{2719, 1802}, PixelSize{1000, 1000}, PixelSize{1647, 1098}})
        shown.push_back(atlas.Add(Bitmap(size.Width, size.Height)));
    EXPECT_TRUE(std::ranges::all_of(
        shown, [&](const Region& pixels) { return pixels.Texture == shown.front().Texture; }));
}

// A picture that found no room in the sheet takes a texture of its own, on top of the sheet; once pages
// of the sheet have gone and left room for it in one piece, it takes no more pixels, so that it is drawn
// anew into the sheet, and once nothing shows it, it goes.
TEST(Pages, ATexturePastTheSheetMovesIntoItOnceItHasRoom) {
    const auto shareOf = [](const Region& pixels) { return pixels.Uv.Width() * pixels.Uv.Height(); };
    SoftwareRenderer renderer;
    Atlas atlas(renderer);
    atlas.BeginFrame({1024, 576});
    std::vector<Region> pages;
    while (atlas.Texels() < atlas.Budget()) pages.push_back(atlas.Add(Bitmap(1000, 1000)));
    const Region large = atlas.Add(Bitmap(1500, 1000));
    ASSERT_NE(large.Texture, pages.front().Texture);

    // Two pages side by side go unseen, and past the budget they go.
    const std::vector<std::size_t> unseen{0, 1};
    for (int frame = 0; frame < 4 * 60 && atlas.IsCurrent(large); ++frame) {
        atlas.BeginFrame({1024, 576});
        atlas.Shown(large.Page, shareOf(large));
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (std::ranges::find(unseen, i) == unseen.end()) atlas.Shown(pages[i].Page, shareOf(pages[i]));
        }
        atlas.Settle();
    }
    EXPECT_FALSE(atlas.Holds(pages.front()));
    EXPECT_FALSE(atlas.IsCurrent(large));
    EXPECT_TRUE(atlas.Holds(large));

    for (int frame = 0; frame < 3; ++frame) atlas.BeginFrame({1024, 576});
    EXPECT_FALSE(atlas.Holds(large));
    EXPECT_LE(atlas.Texels(), atlas.Budget());
}

// A long play shows many screens in turn, each with pictures of its own: the atlas keeps to its budget,
// never starts afresh, and a screen shown again finds its pixels anew.
TEST_F(Packing, ManyScreensInTurnKeepToTheBudget) {
    constexpr int SCREENS = 30;
    std::vector<GameObject*> screens;
    for (int i = 0; i < SCREENS; ++i) {
        GameObject& screen = Canvas().AddChild();
        screen.SetActive(false);
        for (int j = 0; j < 3; ++j) {
            const std::string name = fmt::format("sheet{}_{}", i, j);
            Engine.Pictures().Define(name,
                                     fmt::format(R"(<svg width="10" height="10" viewBox="0 0 10 10">)"
                                                 R"(<rect width="10" height="10" fill="#{:02x}0000"/></svg>)",
                                                 i * 8 + j));
            screen.AddChild().Sized(1800, 1800).At(-300 + 300 * j, 0).Add<Image>(name);
        }
        screen.AddChild().Sized(400, 100).Add<Text>(TextStyle{.Size = 60}, fmt::format("{}", i));
        screens.push_back(&screen);
    }
    Engine.BuildDrawList();
    const int generation = Engine.Atlas().Generation();
    for (int pass = 0; pass < 2; ++pass) {
        for (GameObject* screen : screens) {
            screen->SetActive(true);
            for (int frame = 0; frame < 1000 && !(Engine.BuildDrawList(), Engine.IsDrawnWhole()); ++frame)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_TRUE(Engine.IsDrawnWhole());
            ASSERT_LE(Engine.Atlas().Texels(), Engine.Atlas().MostTexels());
            screen->SetActive(false);
        }
    }
    EXPECT_EQ(Engine.Atlas().Generation(), generation);
    // The pages kept past the budget for the screens shown last go once nothing has shown them for a while.
    for (int frame = 0; frame < 5 * 60; ++frame) Engine.BuildDrawList();
    EXPECT_LE(Engine.Atlas().Texels(), Engine.Atlas().Budget());
}
