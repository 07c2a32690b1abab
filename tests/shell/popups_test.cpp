/*
 * Opens popups over the running game and closes them in the different ways a player can, then
 * checks that each is shown once, answers once and gives the main screen back. A popup that is
 * asked for opens only a little later, so most checks wait first, and some act within that gap.
 * IsPopupDisplayed in the model stands for whatever covers the main screen, the shop included.
 * Event counts show which answer a closing gave.
 */
#include "core/events/game_events.h"
#include "core/events/popup_events.h"
#include "platform/host/headless_host.h"
#include "shell/popups/pop_up_container_view.h"
#include "shell/shell_test.h"
#include "support/own_pages.h"

namespace {

class Popups : public ShellTest {
protected:
    void SetUp() override {
        // Set before the game starts, because the accounts are taken up at launch. A later change
        // needs a restart, as in the rating test below.
        Options.Accounts = WithOwnPages();
        StartPastTutorial();
    }
};

TEST_F(Popups, OneAskedForAgainAndAgainIsShownOnceAndAnswersOnce) {
    const int& answers = Count(PopupEvents::OPEN_APPLICATION_FB_PAGE);
    const int& closings = Count(PopupEvents::POPUP_CLOSE);
    for (int showing = 1; showing <= 2; ++showing) {
        View().ShowFeedbackPopup();
        View().ShowFeedbackPopup();
        Wait(0.2);
        // Two requests come before the popup opens and one while it is open. A single Submit must
        // be enough to be rid of it, with one answer and one closing, and the second round shows
        // that it can still be opened again.
        View().ShowFeedbackPopup();
        Tap("GiveFeedbackPopup/Submit");
        Wait(0.2);
        EXPECT_FALSE(Sees("GiveFeedbackPopup"));
        EXPECT_EQ(answers, showing);
        EXPECT_EQ(closings, showing);
    }
}

TEST_F(Popups, OneHidesTheMainScreenUntilItIsClosedByCrossBackdropOrKey) {
    const int& answers = Count(GameEvents::QUIT_GAME);
    const std::function<void()> ways[] = {[this] { Tap("ExitPopUp/Close"); },
                                          [this] {
                                              // Close to the left edge, beside the popup, so that
                                              // the tap lands on the backdrop.
                                              Tap(Vec2{5, 400});
                                          },
                                          [this] { Back(); }};
    for (const auto& close : ways) {
        Back();
        Wait(0.5);
        ASSERT_TRUE(Sees("ExitPopUp"));
        EXPECT_FALSE(Sees("Slot_0") || Sees("SoftCurrency"));
        close();
        Wait(0.5);
        EXPECT_FALSE(Model().IsPopupDisplayed);
        EXPECT_TRUE(CanTap("Slot_0") && Sees("SoftCurrency"));
    }
    // Closing the exit popup by any of the three ways is not a yes to quitting.
    EXPECT_EQ(answers, 0);
}

TEST_F(Popups, TheBackKeyThatClosesAPopupOrTheShopDoesNotOfferToExit) {
    for (const char* opener : {"BuySoftCurrency", "ShopButton"}) {
        Tap(opener);
        Wait(0.6);
        ASSERT_TRUE(Model().IsPopupDisplayed) << opener;
        Back();
        Wait(0.6);
        // The exit popup would set this flag as well, so a false one shows both that the first
        // thing closed and that nothing took its place.
        EXPECT_FALSE(Model().IsPopupDisplayed) << opener;
    }
}

TEST_F(Popups, OneThatIsRemovedBeforeItOpensNeverDoes) {
    View().ShowAboutUsPopup();
    // Comes before any time has passed, so the popup is still only asked for, and the request
    // itself has to be dropped.
    View().RemoveAllPopups();
    EXPECT_FALSE(SeesSoon("AboutUsPopup", 0.5));
}

TEST_F(Popups, AnUnknownTemplateIsLoggedAndTheGameGoesOn) {
    // Announced before the call that logs it.
    Logged.ExpectError("NoSuchPopup");
    View().PopUpContainerView->ShowPopup("NoSuchPopup", {}, {});
    Wait(0.2);
    EXPECT_FALSE(Model().IsPopupDisplayed);
    EXPECT_TRUE(CanTap("Slot_0"));
}

TEST_F(Popups, RateUsOpensTheStorePageOrElseTheFeedbackPopup) {
    View().ShowAboutUsPopup();
    Wait(0.2);
    View().ShowRateUsPopup(false);
    Tap("RateUpPopup/Feedback");
    EXPECT_TRUE(SeesSoon("GiveFeedbackPopup"));
    // Choosing feedback also closes the popup that lay beneath, and does not count as a rating.
    EXPECT_FALSE(Sees("AboutUsPopup") || Sees("RateUpPopup") || Model().IsRated);

    View().ShowRateUsPopup(false);
    Tap("RateUpPopup/Submit");
    EXPECT_TRUE(Model().IsRated);
}

// The platform opens web and mail links only, and has no social page to offer feedback on here.
TEST_F(Popups, RatingCountsOnlyWhenTheStorePageReallyOpened) {
    Options.Accounts->StoreLink = "market://details";
    Options.Accounts->SocialPageLink.clear();
    // The changed links take effect only in a game started after them.
    Quit();
    Restart();
    View().ShowRateUsPopup(false);
    ASSERT_TRUE(SeesSoon("RateUpPopup"));
    EXPECT_FALSE(Sees("RateUpPopup/Feedback"));
    Tap("RateUpPopup/Submit");
    // The popup closes even though no page opened. Only the rating is withheld.
    EXPECT_FALSE(SeesSoon("RateUpPopup", 0.5));
    EXPECT_FALSE(Model().IsRated);
    EXPECT_TRUE(Host().OpenedLinks().empty());
}

TEST_F(Popups, NoConnectionExcusesOnlyTheBonusThatTheTutorialIsTeaching) {
    Model().IsTutorialPassed = false;
    // Confirms the message at a given step and returns the long bonus flag first, the short one
    // second. The flags are not reset between calls, so the third result still has the long one
    // set by the second.
    const auto confirmAt = [this](TutorialSteps step) {
        Model().CurrentTutorialStep = step;
        View().ShowNoConnectionMessage();
        Tap("NoInternetPopUp/Submit");
        return std::pair(Model().IsLTBPopUpFirstOpened, Model().IsSTBPopUpFirstOpened);
    };
    EXPECT_EQ(confirmAt(TutorialSteps::Get1MCoins), std::pair(false, false));
    EXPECT_EQ(confirmAt(TutorialSteps::LongTimeBonus), std::pair(true, false));
    EXPECT_EQ(confirmAt(TutorialSteps::ShortTimeBonus), std::pair(true, true));
}

}  // namespace
