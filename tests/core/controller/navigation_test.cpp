/*
 * Sends events by name and checks which popup or shop tab comes up. Both tests walk a table of
 * pairs, give the game 0.1 seconds after each event, and clear the screen again before the next,
 * so that no case can pass on what an earlier one left behind.
 */
#include <utility>

#include "core/economy_test.h"
#include "shell/main_view/game_view.h"
#include "shop/screen/shop_view.h"
#include "support/own_pages.h"

// With every page set up, so that every popup has a way to open.
class NavigationTest : public EconomyTest {
protected:
    // The accounts go into the options first, so that the base set-up already finds them there.
    void SetUp() override {
        Play.Options.Accounts = WithOwnPages();
        EconomyTest::SetUp();
    }
};

// By their names, which scripts use too.
TEST_F(NavigationTest, EachRequestOpensItsPopup) {
    const std::pair<const char*, const char*> cases[] = {
        {"give.feedback", "GiveFeedbackPopup"},
        {"show.hot.offer", "HotOfferPopup"},
        {"show.subscription.offer", "SubscriptionPopup"},
        {"show.long.term.bonus.popup", "LTBStartPopUp"},
        {"show.short.term.bonus.popup", "STBStartPopUp"},
        {"reset.currency.help.open.open", "ResetHintPopup"},
        {"show.reset.popup", "ResetPopUp"},
        {"show.rateus.popup", "RateUpPopup"},
        {"show.free.time.skip.popup", "TimeSkipPopup"},
        {"show.idle.income.hint", "IdleIncomeHintPopup"},
        {"show.daily.reward.popup", "DailyRewardsPopup"},
        {"show.daily.tasks.popup", "DailyTasksPopup"},
        {"show.fbconnect.popup", "FBConnectPopUp"},
        {"show.invite.friends.popup", "FBConnectPopUp"},
        {"quick_mouse.clicked", "MouseRewardPopup"},
        {"load.from.cloud", "SomethingWentWrongPopUp"},
    };
    // Without a current offer, which is -1 in the model, show.hot.offer would have nothing to
    // show.
    Model().CurrentHotOffer = 0;
    for (const auto& [event, popup] : cases) {
        Play.SendEvent(event);
        Play.Wait(0.1);
        EXPECT_TRUE(Play.Find(popup)) << event;
        // Two of the events open FBConnectPopUp. If the first one's popup stayed, the second would
        // pass without opening anything.
        GameView::View().RemoveAllPopups();
        Play.Frame();
    }
}

TEST_F(NavigationTest, EachWayIntoTheShopOpensItsTab) {
    // No two neighbours share a tab, so each event has to switch it, even if the shop remembers
    // the last one.
    const std::pair<const char*, ShopTabs> cases[] = {{"shop.open", ShopTabs::Soft},
                                                      {"buy.hard.currency", ShopTabs::IAP},
                                                      {"show.gacha", ShopTabs::Gacha},
                                                      {"show.free.cristaals.popup", ShopTabs::IAP},
                                                      {"show.wiki", ShopTabs::Wiki}};
    for (const auto& [event, tab] : cases) {
        Play.SendEvent(event);
        Play.Wait(0.1);
        EXPECT_TRUE(Model().IsShopActive) << event;
        EXPECT_EQ(GameView::View().ShopView->CurrentTab, tab) << event;
        Play.SendEvent("shop.close");
    }
    EXPECT_FALSE(Model().IsShopActive);
    // Each visit to the shop counts once, whichever tab it opens: five cases make 5.
    EXPECT_EQ(Model().InterstitialsPopupCounter, std::ssize(cases));
}
