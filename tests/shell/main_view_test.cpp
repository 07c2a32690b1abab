/*
 * Presses the buttons around the main screen and checks what opens, what stays shut and where
 * things stand. Presses go in by different routes: invoking OnClick reaches the handlers directly,
 * while Tap, Down and Up act as a finger on the screen. Results are read from event counts, from
 * flags in the model and from what can be seen. Layout is checked by comparing positions of
 * elements with each other and with the screen.
 */
#include "core/events/game_events.h"
#include "core/events/shop_events.h"
#include "engine/widgets/button.h"
#include "shell/popups/pop_up_container_view.h"
#include "shell/shell_test.h"
#include "shell/widgets/switch.h"

namespace {

using MainView = ShellTest;

TEST_F(MainView, APressMutesTheHudForAMomentAndEachButtonThenAnswersOnce) {
    StartPastTutorial();
    // Bound by reference, so the number goes on rising as events arrive and is read anew in each
    // expectation.
    const int& edits = Count(GameEvents::EDIT_MODE_OPEN);
    const int& shops = Count(ShopEvents::SHOP_OPEN);
    View().EditButton->OnClick.Invoke();
    Wait(0.6);
    View().ShopButton->OnClick.Invoke();
    View().EditButton->OnClick.Invoke();
    // The first press is still muting the others after 0.6 seconds, so neither of the two later
    // calls counts.
    EXPECT_EQ(std::pair(edits, shops), std::pair(1, 0));

    Tap("EditButton");
    Wait(1);
    Tap("ShopButton");
    EXPECT_EQ(std::pair(edits, shops), std::pair(2, 1));
}

// A popup is asked for, and opens a frame later; the button acts as the finger lifts in that frame, or the
// jar of free crystals as the finger comes down.
TEST_F(MainView, NoScreenOfItsOwnOpensUnderAPopupThatOpensAsItsButtonIsPressed) {
    StartPastTutorial();
    // Prepares the last two rows of the table: the gacha button goes by the slots unlocked, the
    // crystal jar by the event.
    Model().MostSlotsUnlocked = GameRules::GachaActivationSlot;
    SendEvent("show.free.crustals.button");
    const struct {
        const char* Button;
        // A pointer to a member, so that each row can name the flag its own button would set. The
        // flags are inherited by GameModel from TransientState, which is why the type names that
        // class.
        bool TransientState::*Opened;
        bool ActsOnTouch;
    } buttons[] = {{"EditButton", &GameModel::IsEditModeActive, false},
                   {"ShopButton", &GameModel::IsShopActive, false},
                   {"GachaButton", &GameModel::IsShopActive, false},
                   {"FreeCrystals", &GameModel::IsShopActive, true}};
    for (const auto& [button, opened, actsOnTouch] : buttons) {
        ASSERT_TRUE(SeesSoon(button)) << button;
        Wait(1);
        if (actsOnTouch) View().ShowAboutUsPopup();
        Down(Find(button)->Area.Centre());
        if (!actsOnTouch) View().ShowAboutUsPopup();
        Up();
        Wait(0.5);
        EXPECT_TRUE(Sees("AboutUsPopup")) << button;
        EXPECT_FALSE(Model().*opened) << button;
        EXPECT_FALSE(Sees("EditModeHint") || Sees("ShopView")) << button;

        Back();
        View().PopUpContainerView->DestroyPopup("AboutUsPopup");  // so that it opens a frame late again
        // If the button's own screen did open, it is closed too, so that the next row does not
        // start under it.
        if (Model().*opened) Back();
        Wait(0.5);
        ASSERT_FALSE(Model().IsPopupDisplayed) << button;
    }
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
        // Going back closes only what was opened on top: edit mode is still on, and the level bar
        // shows again.
        EXPECT_TRUE(SeesSoon("PlayerLevel") && Model().IsEditModeActive) << opener;
    }
}

TEST_F(MainView, TheSideButtonsCloseRanksAndMakeRoomForThePrestige) {
    StartPastTutorial();
    // Changes the number of active slots, gives the buttons half a second to move, and reads where
    // the named one ended up. value() throws if the button is not there.
    const auto heightOf = [this](int slots, const char* button) {
        Model().NumActiveSlots = slots;
        Wait(0.5);
        return Find(button).value().Object->Position.Y;
    };
    const float calendar = heightOf(4, "DailyRewardsButton");
    const float tasks = heightOf(4, "DailyTasksButton");
    // With six slots the reset button takes the place the calendar had with four. The other two
    // move along by the same amount, so the distance between them stays.
    EXPECT_EQ(heightOf(6, "ResetButton"), calendar);
    EXPECT_GT(heightOf(6, "DailyRewardsButton"), calendar);
    EXPECT_EQ(heightOf(6, "DailyTasksButton") - heightOf(6, "DailyRewardsButton"), tasks - calendar);
}

TEST_F(MainView, AtEveryScreenShapeTheRoomFillsItAndOverlaysStayOnTheirSlots) {
    StartPastTutorial();
    // From 4:3, the narrowest, through 16:10 and 16:9 to 2.16:1, the widest.
    for (const PixelSize size : {PixelSize{1200, 900}, {1440, 900}, {1600, 900}, {1728, 800}}) {
        SCOPED_TRACE(size.Width);
        Resize(size);
        Frame();
        const Rect screen{{}, {static_cast<float>(size.Width), static_cast<float>(size.Height)}};
        // The intersection equals the screen only if the room covers all of it. The room may reach
        // beyond the edges.
        EXPECT_EQ(View().BGGO->Find("Room")->ScreenRect().Intersection(screen), screen);
        for (const std::string slot : {"0", "3", "4", "8"}) {
            const Vec2 base = View().SlotsGO->Find("SlotIngame_" + slot)->ScreenPosition();
            const Vec2 overlay = View().SlotsUIGO->Find("SlotOverlay_" + slot)->ScreenPosition();
            // The slot and its overlay hang under different parents, so a change of shape could
            // move them apart. Less than one pixel is allowed.
            EXPECT_LT((base - overlay).Length(), 1);
            EXPECT_TRUE(screen.Contains(base));
        }
    }
}

}  // namespace
