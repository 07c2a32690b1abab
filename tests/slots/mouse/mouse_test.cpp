#include <cmath>
#include <set>
#include <utility>

#include "play/game_test.h"
#include "sandbox/sandbox.h"
#include "support/saves.h"

// A home with one animal that earns nothing by itself.
class MouseTest : public GameTest {
protected:
    MouseTest() {
        InstallSave(SavePastTutorial({{.NumUnits = 1, .IsActive = true, .AnimalId = 0}}));
        Start();
        DismissPopups();
    }

    // Waits until it is well inside the room.
    void Catch(std::string_view mouse) {
        ASSERT_TRUE(SeesSoon(mouse, 90));
        Wait(1);
        Tap(mouse);
    }
};

TEST_F(MouseTest, ItRunsFromTheSecondSlotOnAndIsCaughtOnce) {
    EXPECT_FALSE(SeesSoon("Mouse", 35));
    Model().NumMaxActiveSlots = 2;
    Catch("Mouse");
    Frame();

    EXPECT_FALSE(Sees("Mouse"));
    EXPECT_GE(Model().SoftCurrency(), 10);
    EXPECT_LT(Model().SoftCurrency(), 80);
}

// A press reaches the game some time after the frame that the player aimed at, and the mouse runs on
// meanwhile. Each press is a short one: down in one frame and up in the next, or both between two frames.
TEST_F(MouseTest, APressWhereTheRunningMouseWasDrawnCatchesIt) {
    Model().NumMaxActiveSlots = 2;
    struct Case {
        double Late;
        float Behind;  // of the picture's width, back from its middle
        bool BetweenFrames;
        bool Catches;
    };
    for (const auto& [late, behind, betweenFrames, catches] :
         {Case{0.2, 0, false, true}, Case{0.1, 0.4F, true, true}, Case{0.6, 0, false, false}}) {
        SCOPED_TRACE(testing::Message() << late << " s late, " << behind << " behind");
        ASSERT_TRUE(SeesSoon("Mouse/Picture", 40));
        // At full speed: over a twenty-fourth of its width a frame, so that it is off the place in time.
        Rect body = Find("Mouse")->Area;
        float step = 0;
        ASSERT_TRUE(WaitUntil(
            [&] {
                const Rect next = Find("Mouse")->Area;
                step = next.Centre().X - std::exchange(body, next).Centre().X;
                return std::abs(step) > body.Width() / 24 && next.Min.X > 0 && next.Max.X < 1280;
            },
            4));
        const Rect drawn = Find("Mouse/Picture")->Area;
        const Vec2 aim = drawn.Centre() - Vec2{std::copysign(behind * drawn.Width(), step), 0};

        Wait(late);
        if (betweenFrames) {
            Engine().Handle({.What = HostEvent::Kind::TouchDown, .Position = aim});
            Engine().Handle({.What = HostEvent::Kind::TouchUp, .Position = aim});
            Frame();
        } else {
            Tap(aim);
        }
        EXPECT_EQ(Sees("Mouse"), !catches);
        if (!catches) {
            EXPECT_TRUE(IsGoneSoon("Mouse", 10));
        }
    }
}

TEST_F(MouseTest, TheQuickOneNeedsAnAdAndPaysOnlyWhenItIsWatched) {
    Model().NumMaxActiveSlots = 3;
    Sandbox().ServeAdsOnlyFrom(AdNetwork::None);
    EXPECT_FALSE(SeesSoon("QuickMouse", 85));
    Sandbox().ServeAdsOnlyFrom(AdNetwork::Engine);
    Catch("QuickMouse");
    ASSERT_TRUE(SeesSoon("MouseRewardPopup/Submit"));
    Tap(Vec2{10, 400});  // the backdrop

    const auto wealth = [this] { return Model().SoftCurrency().ToDouble() + Model().HardValue(); };
    const double before = wealth();
    Sandbox().EngineAds.Source.ForcedResult = AdResult::Skipped;
    Tap("MouseRewardPopup/Submit");
    Wait(5);
    EXPECT_EQ(wealth(), before);

    Sandbox().EngineAds.Source.ForcedResult.reset();
    SendEvent("quick_mouse.clicked");
    Tap("MouseRewardPopup/Submit");
    Wait(6);
    EXPECT_NEAR(wealth() - before, Model().Mouse.QuickCurrentRewardValue.ToDouble(), 1e-6);
}

TEST_F(MouseTest, NeitherBringsWhatThePlayerHasYetToHearOf) {
    const auto drawMany = [this] {
        std::set<Currencies> drawn;
        for (int i = 0; i < 100; ++i) {
            SendEvent("mouse.clicked");
            SendEvent("quick_mouse.clicked");
            drawn.insert(Model().Mouse.QuickCurrentRewardType);
        }
        return drawn;
    };
    EXPECT_EQ(drawMany(), (std::set{Currencies::Soft, Currencies::Hard}));
    EXPECT_TRUE(Model().ResetValue().IsZero());

    Model().CurrentResetNumber = 1;
    Model().IsGachaShopFirstOpened = true;
    EXPECT_EQ(drawMany().size(), 4U);
    EXPECT_FALSE(Model().ResetValue().IsZero());
}
