/*
 * Watches the title screen and the opening story against the clock. The title passes from one
 * scene to the next with the same hint, and input sent meanwhile must have no effect on the game.
 * The story is timed page by page.
 */
#include "shell/shell_test.h"

namespace {

using Preloading = ShellTest;

TEST_F(Preloading, TheTitleKeepsItsHintAcrossBothScenesAndLetsNothingThrough) {
    Launch();
    Wait(2.4);
    ASSERT_TRUE(Sees("Preloader"));
    EXPECT_EQ(TextOf("Version"), "0.7.7 b48");
    const std::string hint = TextOf("Preloader/Hint");
    EXPECT_FALSE(hint.empty());

    ASSERT_TRUE(SeesSoon("PreloaderBackground", 0.3));
    EXPECT_FALSE(Sees("Preloader"));
    EXPECT_EQ(TextOf("PreloaderBackground/Hint"), hint);
    Wait(0.4);
    // Sent while the title still covers the game. Had either got through, slot 0 would be active
    // or a popup open once the game is ready.
    TapOver("Slot_0");
    Back();

    Ready();
    Wait(0.2);
    EXPECT_FALSE(Sees("PreloaderBackground"));
    EXPECT_FALSE(Model().IsPopupDisplayed || Model().Slots[0].Active);
}

TEST_F(Preloading, TheStoryMovesOnByTapOrByItselfAndEndsInTheTutorial) {
    Start();
    Model().IsFirstRun = true;
    View().ShowStartDialog();
    Wait(3.9);
    EXPECT_TRUE(Sees("Dialog1"));
    Tap(Vec2{20, 300});
    // The tap starts a new count: the second page is still up 3.9 seconds after it and gone by
    // 4.4.
    Wait(3.9);
    EXPECT_TRUE(Sees("Dialog2") && !Sees("Dialog1") && !Sees("Dialog3"));
    Wait(0.5);
    EXPECT_TRUE(Sees("Dialog3"));
    EXPECT_TRUE(IsGoneSoon("StartDialog", 4.1));
    EXPECT_TRUE(SeesSoon("Challenge") && Sees("SoftCurrency"));
}

}  // namespace
