/*
 * Plays the shop through taps on named screen objects and compares what is then on screen with the
 * model. The fixture has already passed the tutorial, activated slot 0 and emptied the purse, so a
 * test opens a tab and sets just the model values it is about. Prices come from the model's
 * catalogue and not from literals. After a change to the model or a tap, frames have to pass
 * before the screen can be asked about it.
 */
#include "core/balance/shop_item_types.h"
#include "play/shop_test.h"
#include "shell/localization/localization_manager.h"
#include "shop/items/shop_item_look.h"

using ShopScreenTest = ShopTest;

TEST_F(ShopScreenTest, ClosesByCrossBackdropAndBackKeyWithoutOfferingToExit) {
    const std::function<void()> ways[] = {[this] { Tap("ShopView/Close"); },
                                          [this] {
                                              // A point near the left edge hits the backdrop, not
                                              // the shop itself.
                                              Tap(Vec2{8, 400});
                                          },
                                          [this] { Back(); }};
    Model().IsPayingUser = true;  // no ad follows
    for (const auto& close : ways) {
        OpenShop();
        EXPECT_TRUE(Model().IsPopupDisplayed);
        close();
        Wait(1);
        // The back key must be used up by the shop. If the same press also reached the game behind
        // it, the exit popup would show here.
        EXPECT_FALSE(Sees("ShopView") || Sees("ShopTitle") || Sees("ExitPopUp"));
        EXPECT_FALSE(Model().IsShopActive || Model().IsPopupDisplayed);
    }
}

TEST_F(ShopScreenTest, ComesBackOnItsTabHoweverAPopupOverItIsClosed) {
    // This is not the tab that OpenShop picks by default, so a shop that came back on that one
    // would fail the last expectation.
    OpenShop("ResetShopTab");
    const std::function<void()> ways[] = {[this] { Back(); }, [this] { Tap(Vec2{8, 400}); }};
    for (const auto& close : ways) {
        GameView::View().ShowExitPopup();
        Wait(0.5);
        EXPECT_TRUE(Sees("ExitPopUp"));
        EXPECT_FALSE(Sees("ShopView"));
        close();
        Wait(0.5);
        EXPECT_TRUE(Sees("ResetShopTab/Active") && Sees("ShopItem_3") && Sees("SoftCurrency"));
    }
}

TEST_F(ShopScreenTest, ListsTenItemsOfActiveSlotsAndRefillsAfterAPurchase) {
    OpenShop();
    const std::vector<int> before = ItemsListed();
    ASSERT_EQ(before.size(), 10U);
    for (const int id : before) {
        const ShopBonusesData& item = *Model().FindShopItem(id);
        // The fixture activates slot 0 alone, so an item for one pet may be listed only if it
        // belongs to that slot.
        EXPECT_TRUE(item.AffectsAll || item.SlotId == 0) << id;
    }

    const Big::BigDouble price = Model().FindShopItem(before[0])->BigSoftCost;
    Model().SetSoftCurrency(price - 1);
    Frame();
    EXPECT_FALSE(CanTap("ShopItem_1"));
    Model().SetSoftCurrency(price);
    Buy(before[0]);
    EXPECT_EQ(Model().SoftCurrency(), 0);

    const std::vector<int> after = ItemsListed();
    ASSERT_EQ(after.size(), 10U);
    // The first item was bought, so the other nine move up one place: after[0] to after[8] equal
    // before[1] to before[9]. The tenth is new and must not have been in the old list.
    EXPECT_TRUE(std::equal(before.begin() + 1, before.end(), after.begin()));
    EXPECT_EQ(std::ranges::count(before, after.back()), 0);
}

TEST_F(ShopScreenTest, PackagesAreLockedUntilTheSeventhSlot) {
    Model().MostSlotsUnlocked = 6;
    OpenShop("LotteryTab");
    EXPECT_TRUE(Sees("LotteryInactive"));
    EXPECT_FALSE(Sees("LotteryPage") || Model().IsGachaShopFirstOpened);

    // The shop stays open while the count changes, so tapping the tab again is enough to unlock
    // its page.
    Model().MostSlotsUnlocked = 7;
    Tap("LotteryTab");
    EXPECT_TRUE(Sees("LotteryPage") && Model().IsGachaShopFirstOpened);
    EXPECT_FALSE(Sees("LotteryInactive"));
}

TEST_F(ShopScreenTest, BadgeLightsOnlyForAnUnusedItemOfAnActiveSlot) {
    const auto isLit = [this](Big::BigDouble coins) {
        Model().SetSoftCurrency(coins);
        Wait(0.6);
        return Sees("ShopButton/Badge");
    };
    // Relies on the list starting with its cheapest item. If a cheaper one came later, the badge
    // could be lit at one coin below this price.
    const ShopBonusesData& cheapest = *Model().SoftCurrencyItemList().front();
    EXPECT_FALSE(isLit(cheapest.BigSoftCost - 1));
    EXPECT_TRUE(isLit(cheapest.BigSoftCost));

    // Once the items of slot 0 are used up, those left over belong to slots that are not active,
    // and no amount of coins may light the badge for them.
    for (const ShopBonusesData* item : Model().SoftCurrencyItemList()) {
        if (item->SlotId == 0) Model().UsedShopBonusItems.push_back(item->Id);
    }
    EXPECT_FALSE(isLit(1e9));

    Model().CurrentTutorialStep = TutorialSteps::GetComfort;
    EXPECT_TRUE(IsGoneSoon("ShopButton"));
}

TEST_F(ShopScreenTest, CaptionsShowTheItemsNumbers) {
    ShopBonusesData item{.ProfitMultiplier = 2, .IncomeTimeMultiplier = 0.25F, .UnitCostMultiplier = 0.9F};
    // A time multiplier of 0.25 is shown as the factor 1 / 0.25 = 4, and a cost multiplier of 0.9
    // as the 10 percent saved.
    EXPECT_EQ(ItemCaption("<ProfitMultiplier> <AllTimeMultiplier> <LowerPricePercent>", item, Model()),
              "2 4 10");
    EXPECT_EQ(ItemCaption("<AnimalName>", item, Model()), Localize("01.4_Pet1.Name"));
    // Both factors are exact in binary and land on a half, which goes to the even neighbour: 12.5
    // becomes 12 and 37.5 becomes 38. Rounding halves up would give 13 for the first.
    for (const auto& [factor, percent] : {std::pair{1.125F, "12"}, {1.375F, "38"}}) {
        item.ResetMultiplier = factor;
        EXPECT_EQ(ItemCaption("<ResetBoostPercent>", item, Model()), percent);
    }
}

TEST_F(ShopScreenTest, ThePermanentBonusShowsWhatOneMorePurchaseMakesOfIt) {
    ShopBonusesData& item = *std::ranges::find(Model().ShopBonusesList, ShopItemTypes::ALL_PROFITS_PERMANENT,
                                               &ShopBonusesData::Type);
    item.ProfitMultiplier = 2;
    Model().PermanentBonusMultiplier = 4;
    OpenShop("HardShopTab");
    const std::string card = "ShopItem_" + std::to_string(item.Id);
    // Purchases add up and do not multiply: 4 + 2 gives 6x, where a product would give 8x.
    EXPECT_EQ(TextOf(card + "/PrevValue"), "4x");
    EXPECT_EQ(TextOf(card + "/NextValue"), "6x");
}

TEST_F(ShopScreenTest, TextsFitInEveryLanguage) {
    using enum Localization::Language;
    Model().IsFreeCrystalsFirstActivated = true;
    OpenShop();
    for (const auto language : {Russian, German, French, Spanish, Chinese, English}) {
        Localization::LocalizationManager::Instance().SetCurrentLocalization(language);
        for (const char* tab : {"SoftShopTab", "ResetShopTab", "HardShopTab", "BuyHardTab", "LotteryTab"}) {
            Tap(tab);
            // Three scroll offsets bring cards from further down the list into view as well.
            for (const float offset : {0.F, 1500.F, 3000.F}) {
                Shop().ItemList->SetOffset(offset);
                Frame();
                for (const ScreenObject& object : Ui()) EXPECT_FALSE(object.Overflows) << *object.Text;
            }
        }
    }
}
