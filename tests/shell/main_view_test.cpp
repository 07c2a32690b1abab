#include "core/events/game_events.h"
#include "core/events/shop_events.h"
#include "engine/widgets/button.h"
#include "shell/shell_test.h"
#include "shell/widgets/switch.h"

namespace {

using MainView = ShellTest;

TEST_F(MainView, APressMutesTheHudForAMomentAndEachButtonThenAnswersOnce) {
    StartPastTutorial();
    const int& edits = Count(GameEvents::EDIT_MODE_OPEN);
    const int& shops = Count(ShopEvents::SHOP_OPEN);
    View().EditButton->OnClick.Invoke();
    Wait(0.6);
    View().ShopButton->OnClick.Invoke();
    View().EditButton->OnClick.Invoke();
    EXPECT_EQ(std::pair(edits, shops), std::pair(1, 0));

    Tap("EditButton");
    Wait(1);
    Tap("ShopButton");
    EXPECT_EQ(std::pair(edits, shops), std::pair(2, 1));
}

TEST_F(MainView, APopupOrTheShopInEditModeGivesTheLevelBarBack) {
    StartPastTutorial();
    Tap("EditButton");
    for (const char* opener : {"BuySoftCurrency", "BuyHardCurrency"}) {
        Wait(1);
        Tap(opener);
        Wait(0.5);
        ASSERT_TRUE(Model().IsPopupDisplayed) << opener;
        Back();
        EXPECT_TRUE(SeesSoon("PlayerLevel") && Model().IsEditModeActive) << opener;
    }
}

TEST_F(MainView, TheSideButtonsCloseRanksAndMakeRoomForThePrestige) {
    StartPastTutorial();
    const auto heightOf = [this](int slots, const char* button) {
        Model().NumActiveSlots = slots;
        Wait(0.5);
        return Find(button).value().Object->Position.Y;
    };
    const float calendar = heightOf(4, "DailyRewardsButton");
    const float tasks = heightOf(4, "DailyTasksButton");
    EXPECT_EQ(heightOf(6, "ResetButton"), calendar);
    EXPECT_GT(heightOf(6, "DailyRewardsButton"), calendar);
    EXPECT_EQ(heightOf(6, "DailyTasksButton") - heightOf(6, "DailyRewardsButton"), tasks - calendar);
}

TEST_F(MainView, AtEveryScreenShapeTheRoomFillsItAndOverlaysStayOnTheirSlots) {
    StartPastTutorial();
    for (const PixelSize size : {PixelSize{1200, 900}, {1440, 900}, {1600, 900}, {1728, 800}}) {
        SCOPED_TRACE(size.Width);
        Resize(size);
        Frame();
        const Rect screen{{}, {static_cast<float>(size.Width), static_cast<float>(size.Height)}};
        EXPECT_EQ(View().BGGO->Find("Room")->ScreenRect().Intersection(screen), screen);
        for (const std::string slot : {"0", "3", "4", "8"}) {
            const Vec2 base = View().SlotsGO->Find("SlotIngame_" + slot)->ScreenPosition();
            const Vec2 overlay = View().SlotsUIGO->Find("SlotOverlay_" + slot)->ScreenPosition();
            EXPECT_LT((base - overlay).Length(), 1);
            EXPECT_TRUE(screen.Contains(base));
        }
    }
}

}  // namespace
