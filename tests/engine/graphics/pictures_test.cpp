#include "engine/graphics/pictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "engine/graphics/painter.h"
#include "engine/pixels.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/graphics/software_renderer.h"
#include "platform/system/thread_priority.h"
#include "support/engine_test.h"

namespace {

class LatePictures : public EngineTest {
protected:
    LatePictures() { Engine.Pictures().Define("flag", FLAG_SVG); }

    // The textures of the quads that a frame draws.
    std::vector<TextureId> Drawn() {
        std::vector<TextureId> textures;
        const DrawList list = Engine.BuildDrawList();
        for (const DrawBatch& batch : list.Batches)
            textures.insert(textures.end(), batch.QuadCount, batch.Texture);
        return textures;
    }

    // Frames go on, as in a window, until the workers have delivered.
    void FramesUntilSettled() {
        constexpr int MOST_FRAMES = 10000;
        for (int frame = 0; frame < MOST_FRAMES && !Engine.Pictures().IsSettled(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Drawn();
        }
        ASSERT_TRUE(Engine.Pictures().IsSettled());
    }

    enum class Hidden { ByItsAlpha, UntilItsSceneOpens, SwitchedOff };

    // Whether a picture hidden so beside a screen that fills the budget is there as soon as it shows.
    bool WholeOnceItShows(Hidden hidden) {
        GameObject& screen = Canvas().AddChild();
        for (int i = 0; i < 24; ++i)
            screen.AddChild()
                .Sized(10, 10)
                .At(-500 + 20 * static_cast<float>(i), 200)
                .Add<Image>()
                .SetBitmap(Bitmap(1000, 1000, RED.Bytes()));
        GameObject& unseen = screen.AddChild();
        if (hidden == Hidden::ByItsAlpha) unseen.Alpha = 0;
        if (hidden != Hidden::ByItsAlpha) unseen.SetActive(false);
        unseen.AppearsSoon = hidden == Hidden::UntilItsSceneOpens;
        unseen.AddChild().Sized(400, 400).Add<Image>("flag");
        Drawn();
        EXPECT_GE(Engine.Atlas().Texels(), Engine.Atlas().Budget());
        constexpr int FRAMES = 120;
        for (int frame = 0; frame < FRAMES || !Engine.Pictures().IsSettled(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Drawn();
        }

        unseen.Alpha = 1;
        unseen.SetActive(true);
        Drawn();
        return Engine.IsDrawnWhole();
    }

    // The width of a quad's pixels as a share of its texture.
    float UvWidth() {
        const DrawList list = Engine.BuildDrawList();
        return list.Quads.empty() ? 0 : list.Quads[0].Corners[1].Uv.X - list.Quads[0].Corners[0].Uv.X;
    }
};

TEST_F(LatePictures, AFrameDoesNotWaitForAPictureButDrawsItOnceItsPixelsCome) {
    Canvas().AddChild().Sized(400, 400).Add<Image>("flag");
    EXPECT_TRUE(Drawn().empty());
    EXPECT_FALSE(Engine.Pictures().IsSettled());

    FramesUntilSettled();
    const std::vector<TextureId> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_NE(drawn[0], 0);
}

TEST_F(LatePictures, AScreenshotWaitsForEveryPicture) {
    Canvas().AddChild().Sized(400, 400).Add<Image>("flag");
    Canvas().AddChild().Sized(100, 100).At(400, 0).Add<Image>("flag").Object().Grey = true;
    const Bitmap shot = Engine.Screenshot();
    EXPECT_PRED2(IsAbout, AreaOf(shot, RED), (Rect{{412, 188}, {612, 288}}));
    EXPECT_FALSE(AreaOf(shot, RED.Greyed()).IsEmpty());
    EXPECT_TRUE(Engine.Pictures().IsSettled());
}

TEST_F(LatePictures, AScreenThatAwaitsItsPicturesAppearsWhole) {
    Canvas().AddChild().Sized(100, 100).At(-400, 0).Add<Image>("", BLUE);
    GameObject& popup = Canvas().AddChild();
    popup.AwaitPictures();
    popup.AddChild().Sized(100, 100).Add<Image>("", RED);
    popup.AddChild().Sized(200, 200).At(200, 0).Add<Image>("flag");

    // Only what lies outside it, until the flag is there.
    EXPECT_EQ(Drawn().size(), 1);
    FramesUntilSettled();
    EXPECT_EQ(Drawn().size(), 3);
    EXPECT_FALSE(popup.AwaitsPictures());

    // Once it has appeared, a new picture in it no longer holds back the rest.
    popup.AddChild().Sized(300, 300).At(-200, 0).Add<Image>("flag");
    EXPECT_EQ(Drawn().size(), 3);
}

TEST_F(LatePictures, AResizeRasterisesTheNewScaleAndShowsTheOldPixelsMeanwhile) {
    Canvas().AddChild().Sized(1000, 1000).Add<Image>("flag");
    Engine.Screenshot();
    const float before = UvWidth();
    ASSERT_GT(before, 0);

    Send({.What = HostEvent::Kind::Resize, .Size = {SCREEN.Width * 2, SCREEN.Height * 2}});
    Wait(0.5);
    EXPECT_EQ(Drawn().size(), 1) << "the old pixels stand in";
    EXPECT_FALSE(Engine.Pictures().IsSettled());
    FramesUntilSettled();
    EXPECT_NEAR(UvWidth(), 2 * before, before / 10);
}

TEST_F(LatePictures, WhileTheWorkersAreIdleAHiddenScreensPicturesAreRasterisedAhead) {
    GameObject& screen = Canvas().AddChild();
    screen.AddChild().Sized(100, 100).Add<Image>("", RED);
    GameObject& hidden = screen.AddChild().Hidden();
    hidden.AddChild().Sized(400, 400).Add<Image>("flag");
    constexpr int FRAMES = 120;
    for (int frame = 0; frame < FRAMES || !Engine.Pictures().IsSettled(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Drawn();
    }

    hidden.SetActive(true);
    EXPECT_EQ(Drawn().size(), 2);
}

// Something that rests grey under every popup has its other look ready as it turns, with no frame lacking it.
TEST_F(LatePictures, BothLooksOfWhatTurnsGreyAreDrawnAhead) {
    for (const bool turnsGrey : {false, true}) {
        GameObject& clock = Canvas().AddChild();
        clock.TurnsGrey = turnsGrey;
        const std::string name = turnsGrey ? "turning" : "resting";
        Engine.Pictures().Define(name, FLAG_SVG);
        clock.AddChild().Sized(400, 400).Add<Image>(name);
        for (int frame = 0; frame < 120 || !Engine.Pictures().IsSettled(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Drawn();
        }

        clock.Grey = true;
        Drawn();
        EXPECT_EQ(Engine.IsDrawnWhole(), turnsGrey);
        clock.Destroy();
    }
}

TEST_F(LatePictures, APictureAskedForAheadIsReadyWhenAFrameNeedsIt) {
    Engine.BuildDrawList();  // for the atlas to know what a screen takes
    Engine.Pictures().RasterAhead(Engine.Pictures().Find("flag"), 1, false);
    EXPECT_TRUE(Engine.Pictures().IsIdle());
    Engine.Pictures().Finish();
    EXPECT_FALSE(Pictures::IsPending(Engine.Pictures().Raster(Engine.Pictures().Find("flag"), 1, false)));
}

// What no frame needs yet never makes the atlas start afresh: once the pages have filled, it waits.
TEST_F(LatePictures, APictureAskedForAheadNeverMakesTheAtlasOutgrowItsBudget) {
    Canvas().AddChild().Sized(50, 50).Add<Image>("", RED);
    Drawn();  // a screen of one page
    const Picture& flag = Engine.Pictures().Find("flag");
    Engine.Pictures().RasterAhead(flag, 1, false);
    for (int i = 0; i < 12; ++i) Engine.Atlas().Add(Bitmap(2000, 2000));  // the budget's three pages, full
    const int generation = Engine.Atlas().Generation();

    FramesUntilSettled();
    Drawn();
    EXPECT_EQ(Engine.Atlas().Generation(), generation);
    EXPECT_TRUE(Pictures::IsPending(Engine.Pictures().Raster(flag, 1, false)));  // asked for anew
}

// A screen is as it was or whole: one that changes keeps the last whole frame on the screen until the new
// one has all its pixels.
TEST_F(LatePictures, AScreenThatChangesShowsTheOldOneUntilItIsWhole) {
    GameObject& before = Canvas().AddChild();
    before.AddChild().Sized(400, 400).At(-200, 0).Add<Image>("flag");
    before.AddChild().Sized(100, 100).At(300, 0).Add<Image>("", BLUE);
    FramesUntilSettled();
    const Bitmap old = Engine.Screenshot();

    before.SetActive(false);
    GameObject& after = Canvas().AddChild();
    after.AddChild().Sized(300, 300).At(200, 0).Add<Image>("flag").Object().Grey = true;
    Engine.BuildDrawList();
    ASSERT_FALSE(Engine.IsDrawnWhole());
    EXPECT_TRUE(Engine.ShowsWholeButForAwaited());
    EXPECT_TRUE(Engine.Host().Renderer.Capture(Engine.BuildDrawList(), SCREEN).Pixels == old.Pixels);

    FramesUntilSettled();
    const Bitmap shown = Engine.Host().Renderer.Capture(Engine.BuildDrawList(), SCREEN);
    EXPECT_TRUE(AreaOf(shown, BLUE).IsEmpty());
    EXPECT_FALSE(AreaOf(shown, RED.Greyed()).IsEmpty());
}

// The start has nothing on the screen yet that a waiting screen would keep there, so it draws even a large
// picture of one once, at its own scale, and not first at half of it.
TEST_F(LatePictures, TheStartDrawsALargePictureOfAWaitingScreenOnce) {
    // Many layers over all of it, which take long to fill, and a quarter as long at half the scale.
    std::string layers;
    for (int layer = 0; layer < 300; ++layer)
        layers +=
            fmt::format(R"(<rect width="220" height="100" fill="#{:06x}" opacity="0.5"/>)", layer * 4099);
    Engine.Pictures().Define("layers", R"(<svg width="220" height="100">)" + layers + "</svg>");
    GameObject& first = Canvas().AddChild();
    first.AwaitPictures();
    first.AddChild().Sized(2200, 1000).Add<Image>("layers");
    ASSERT_TRUE(Atlas::TakesATextureOfItsOwn({1100, 500}));

    std::set<float> widthsShown;  // of the pixels, as shares of their texture
    for (int frame = 0; frame < 10000 && (widthsShown.empty() || !Engine.Pictures().IsSettled()); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (const float width = UvWidth(); width > 0) widthsShown.insert(width);
    }
    EXPECT_EQ(widthsShown.size(), 1);
}

// What is there but unseen, such as the buttons that slide in with a scene, is drawn ahead even with the
// budget full, and kept, so that it is there when it appears and is never drawn twice; so is what is
// switched off only until its scene opens. What is merely switched off waits for room.
TEST_F(LatePictures, WhatIsThereButUnseenIsDrawnAheadEvenWithTheBudgetFull) {
    EXPECT_TRUE(WholeOnceItShows(Hidden::ByItsAlpha));
}

TEST_F(LatePictures, WhatAppearsSoonIsDrawnAheadEvenWithTheBudgetFull) {
    EXPECT_TRUE(WholeOnceItShows(Hidden::UntilItsSceneOpens));
}

TEST_F(LatePictures, WhatIsSwitchedOffWaitsForRoom) {
    EXPECT_FALSE(WholeOnceItShows(Hidden::SwitchedOff));
}

// Small glyphs are drawn at once, so that a counter that changes never blinks.
TEST_F(LatePictures, ASmallTextShowsInTheFrameThatChangesIt) {
    Text& text = Canvas().AddChild().Sized(400, 100).Add<Text>(TextStyle{.Size = 30, .Color = RED}, "W");
    EXPECT_EQ(Drawn().size(), 1);
    EXPECT_TRUE(Engine.IsDrawnWhole());
    text.SetText("Q");
    Drawn();
    EXPECT_TRUE(Engine.IsDrawnWhole());
}

TEST_F(LatePictures, ATextAppearsOnceAllItsGlyphsAreThere) {
    // Too large for any glyph to be drawn at once.
    Text& text = Canvas().AddChild().Sized(1600, 400).Add<Text>(TextStyle{.Size = 300, .Color = RED}, "Wxyz");
    EXPECT_TRUE(Drawn().empty());
    FramesUntilSettled();
    EXPECT_EQ(Drawn().size(), 4);

    // A new word keeps the old one on the screen until its own glyphs are there.
    text.SetText("Qqq");
    EXPECT_EQ(Drawn().size(), 4);
    FramesUntilSettled();
    EXPECT_EQ(Drawn().size(), 3);
}

}  // namespace

namespace {

// Draws every picture as a plain square, but holds one whose text says "held" until it is let go, and
// notes the priority of the threads that draw.
class HeldRasterizer : public Rasterizer {
public:
    Bitmap Picture(std::string_view svg, PixelSize size) override {
        std::unique_lock hold(_lock);
        _niceness.push_back(ThreadNiceness());
        _widths.push_back(size.Width);
        if (svg.find("held") != std::string_view::npos || size.Width > _holdsWiderThan) {
            _isHolding = true;
            _changed.notify_all();
            _changed.wait(hold, [this] { return _isLetGo; });
        }
        return {size.Width, size.Height, {255, 0, 0, 255}};
    }
    bool HasGlyph(FontFace, char32_t) override { return false; }
    float Advance(FontFace, char32_t) override { return 0; }
    float Kerning(FontFace, char32_t, char32_t) override { return 0; }
    GlyphBitmap Glyph(FontFace, char32_t, int, int) override { return {}; }

    void HoldWiderThan(int width) { _holdsWiderThan = width; }
    void WaitUntilHolding() {
        std::unique_lock hold(_lock);
        _changed.wait(hold, [this] { return _isHolding; });
    }
    void LetGo() {
        const std::scoped_lock hold(_lock);
        _isLetGo = true;
        _changed.notify_all();
    }
    std::vector<int> Niceness() {
        const std::scoped_lock hold(_lock);
        return _niceness;
    }
    // Of the pictures, in the order they were begun.
    std::vector<int> Widths() {
        const std::scoped_lock hold(_lock);
        return _widths;
    }

private:
    std::mutex _lock;
    std::condition_variable _changed;
    bool _isHolding = false;
    bool _isLetGo = false;
    int _holdsWiderThan = 1 << 30;
    std::vector<int> _niceness;
    std::vector<int> _widths;
};

class HeldPictures : public HostTest {
protected:
    ~HeldPictures() override { Rasterizer.LetGo(); }

    // Frames that ask for the picture, until it comes or a few seconds have gone by.
    bool ComesSoon(const ::Picture& picture) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (std::chrono::steady_clock::now() < until) {
            Workers.Upload(0.001);
            if (!Pictures::IsPending(Workers.Raster(picture, 1, false))) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    HeldRasterizer Rasterizer;
    SoftwareRenderer Renderer;
    ::Atlas Atlas{Renderer};
    Pictures Workers{Host.Platform().Resources, Rasterizer, Atlas, 2};
    const ::Picture& Held = Workers.Define("held", R"(<svg width="300" height="300"><!-- held --></svg>)");
    const ::Picture& Small = Workers.Define("small", R"(<svg width="20" height="20"></svg>)");
};

// One worker draws ahead at a time; a picture queued behind it and then needed goes to the idle worker.
TEST_F(HeldPictures, APictureAFrameNeedsDoesNotWaitBehindOneDrawnAhead) {
    Atlas.BeginFrame({1024, 576});
    Atlas.Settle();
    Workers.RasterAhead(Held, 1, false);
    Rasterizer.WaitUntilHolding();
    Workers.RasterAhead(Small, 1, false);
    // The idle worker, woken for it, goes back to sleep before a frame needs it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(ComesSoon(Small));
}

// What the workers have finished counts in the atlas's budget until the frames move it in, so with no
// frame to do so the workers stop once it passes its share, and go on as the frames come.
TEST_F(HeldPictures, WorkersWaitWhileTooManyFinishedPicturesWaitForTheFrames) {
    Atlas.BeginFrame({1024, 576});
    Workers.Upload(0);
    constexpr int PICTURES = 12;
    std::vector<const ::Picture*> large;
    for (int i = 0; i < PICTURES; ++i) {
        large.push_back(
            &Workers.Define(fmt::format("large{}", i), R"(<svg width="1000" height="1000"></svg>)"));
        Workers.Raster(*large.back(), 1, false);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::size_t drawn = Rasterizer.Niceness().size();
    EXPECT_LE(drawn * 1000 * 1000, Atlas.WaitingShare() + 3 * 1000 * 1000);  // its share, and two under way
    for (const ::Picture* picture : large) EXPECT_TRUE(ComesSoon(*picture));
}

// A page that shows little of itself takes no more pixels at the budget. A picture on it goes on showing
// its own pixels, whole, while it is drawn anew into another page, and no frame waits for it.
TEST_F(HeldPictures, APictureOnAPageThatIsEmptiedShowsItsOwnPixelsUntilItHasMoved) {
    const auto shareOf = [](const Region& pixels) { return pixels.Uv.Width() * pixels.Uv.Height(); };
    const ::Picture& flag = Workers.Define("flag", R"(<svg width="300" height="300"></svg>)");
    Atlas.BeginFrame({1024, 576});
    ASSERT_TRUE(ComesSoon(flag));
    const Region before = Workers.Raster(flag, 1, false);
    std::vector<Region> pages;
    while (Atlas.Texels() < Atlas.Budget()) pages.push_back(Atlas.Add(Bitmap(1000, 1000)));
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Atlas.BeginFrame({1024, 576});
        Atlas.Shown(before.Page, shareOf(before));
        for (const Region& page : pages) Atlas.Shown(page.Page, shareOf(page));
    }
    Atlas.Settle();
    ASSERT_FALSE(Atlas.IsCurrent(before));

    // The frames go on showing it from there.
    const auto frame = [&](const Region& shown) {
        Atlas.BeginFrame({1024, 576});
        Atlas.Shown(shown.Page, shareOf(shown));
        for (const Region& page : pages) Atlas.Shown(page.Page, shareOf(page));
        Workers.Upload(0.001);
    };
    Rasterizer.HoldWiderThan(0);
    for (int held = 0; held < 30; ++held) {
        frame(before);
        const Region shown = Workers.Raster(flag, 1, false);
        ASSERT_EQ(shown.Page, before.Page);
        ASSERT_EQ(shown.Life, before.Life);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Rasterizer.LetGo();
    Region moved = before;
    for (int later = 0; later < 3000 && moved.Page == before.Page; ++later) {
        frame(moved);
        moved = Workers.Raster(flag, 1, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_NE(moved.Page, before.Page);
    EXPECT_TRUE(Atlas.IsCurrent(moved));
}

// A picture larger than a page that a screen waiting for its pictures needs stands in at half its scale,
// which takes a quarter of the time, until its own pixels are there.
TEST_F(HeldPictures, ALargePictureThatAWaitingScreenNeedsComesRoughFirst) {
    Rasterizer.HoldWiderThan(1500);
    const ::Picture& large = Workers.Define("large", R"(<svg width="2000" height="1000"></svg>)");
    Atlas.BeginFrame({1024, 576});
    Workers.ForAwaitedScreen(true);
    const auto shownSoon = [&] {
        Region shown;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (Pictures::IsPending(shown) && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Workers.Upload(0.001);
            shown = Workers.Raster(large, 1, false);
        }
        return shown;
    };
    const Region rough = shownSoon();
    ASSERT_FALSE(Pictures::IsPending(rough));
    EXPECT_TRUE(rough.IsRough);

    Rasterizer.LetGo();
    Workers.ForAwaitedScreen(false);
    Region sharp = rough;
    for (int frame = 0; frame < 3000 && sharp.IsRough; ++frame) sharp = shownSoon();
    EXPECT_FALSE(sharp.IsRough);
    ASSERT_EQ(rough.Texture, sharp.Texture) << "the pages' sheet";
    EXPECT_NEAR(2 * rough.Uv.Width(), sharp.Uv.Width(), sharp.Uv.Width() / 500) << "at half the scale";
}

// A screen that waits for its pictures shows nothing of them meanwhile, while what the screen shown lacks
// is a hole in it: that goes first, even when it was asked for last.
TEST_F(HeldPictures, WhatTheShownScreenLacksIsDrawnBeforeWhatAWaitingScreenNeeds) {
    const ::Picture& otherHeld =
        Workers.Define("held2", R"(<svg width="310" height="310"><!-- held --></svg>)");
    const ::Picture& waitedFor = Workers.Define("waited", R"(<svg width="30" height="30"></svg>)");
    const ::Picture& alsoWaitedFor = Workers.Define("waited2", R"(<svg width="40" height="40"></svg>)");
    Atlas.BeginFrame({1024, 576});
    Workers.Raster(Held, 1, false);
    Workers.Raster(otherHeld, 1, false);
    while (Rasterizer.Widths().size() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Workers.ForAwaitedScreen(true);
    Workers.Raster(waitedFor, 1, false);
    Workers.Raster(alsoWaitedFor, 1, false);
    Workers.ForAwaitedScreen(false);
    Workers.Raster(Small, 1, false);

    Rasterizer.LetGo();
    EXPECT_TRUE(ComesSoon(Small));
    EXPECT_TRUE(ComesSoon(waitedFor));
    EXPECT_TRUE(ComesSoon(alsoWaitedFor));
    const std::vector<int> widths = Rasterizer.Widths();
    ASSERT_EQ(widths.size(), 5);
    const int smallest = std::ranges::min(widths);  // the small picture's, at the screen's scale
    EXPECT_TRUE(widths[2] == smallest || widths[3] == smallest)
        << widths[2] << " " << widths[3] << " " << widths[4];
}

// A frame waits for what they draw; lowered, on a busy machine they would draw at a tenth of a core. Only
// where the two of them leave no core to the main thread do they yield to it.
TEST_F(HeldPictures, TheWorkersKeepTheMainThreadsPriority) {
    ASSERT_TRUE(ComesSoon(Small));
    ASSERT_FALSE(Rasterizer.Niceness().empty());
    const bool isCoreSpare = 2 < std::thread::hardware_concurrency();
    for (const int niceness : Rasterizer.Niceness()) EXPECT_EQ(niceness > ThreadNiceness(), !isCoreSpare);
}

}  // namespace
