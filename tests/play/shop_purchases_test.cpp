/*
 * Buys shop items by taps, broadcasts and notices, and checks what each purchase does and what it
 * takes. Taps go through the cards on the screen, while broadcasts and notices reach the shop's
 * handlers directly, so a refusal there does not rest on a disabled button. Most tests hand out an
 * exact sum beforehand, so that an empty purse afterwards proves the price was taken in full and
 * once.
 */
#include "core/balance/shop_item_types.h"
#include "core/events/game_events.h"
#include "core/events/notices.h"
#include "core/events/shop_events.h"
#include "engine/scene/templates.h"
#include "platform/host/headless_host.h"
#include "play/shop_test.h"
#include "shop/items/shop_bonus_item_view.h"

namespace Types = ShopItemTypes;

class ShopPurchasesTest : public ShopTest {
protected:
    // With exactly its price in hand, and with everything else out of the way as if it had been bought.
    void BuyOnly(const ShopBonusesData& item) {
        GameModel& model = Model();
        model.UsedShopBonusItems.clear();
        for (const ShopBonusesData& other : model.ShopBonusesList) {
            // The item itself stays off the list of used ones, so it can be bought even if an
            // earlier call has bought it already.
            if (other.Id != item.Id) model.UsedShopBonusItems.push_back(other.Id);
        }
        model.SetSoftCurrency(item.BigSoftCost);
        model.SetHardValue(item.HardCost);
        model.SetResetValue(item.BigResetCost);
        // The first price above zero picks the tab, crystals before coins, and an item with
        // neither is looked for in the reset tab.
        Tap(item.HardCost > 0 ? "HardShopTab" : item.BigSoftCost > 0 ? "SoftShopTab" : "ResetShopTab");
        Buy(item.Id);
    }
};

// Each row measures a value before and after its purchase and compares the ratio, so effects left
// by earlier rows cancel out. A shorter income time raises income by its inverse: a multiplier of
// 0.5 would give a factor of 2. Additional units count as percent, so 25 of them would give 1.25.
TEST_F(ShopPurchasesTest, EveryKindOfItemHasItsEffect) {
    GameModel& model = Model();
    const auto income = [&model](int slot) {
        return model.Slots[slot].PredictCoinsProduction(TimeSpan::FromHours(1), false, false).ToDouble();
    };
    const auto first = [&] { return income(0); };
    const auto second = [&] { return income(1); };
    const struct {
        std::string_view Type;
        std::function<double()> Measure;
        double Factor;
    } cases[] = {
        {Types::PROFITS, first, Item(Types::PROFITS).ProfitMultiplier},
        {Types::START_PROFIT, first, Item(Types::START_PROFIT).ProfitMultiplier},
        {Types::TIME, first, 1 / Item(Types::TIME).IncomeTimeMultiplier},
        {Types::ADDITIVE, first, 1 + Item(Types::ADDITIVE).AdditionalUnits / 100.0},
        {Types::ALL_PROFITS, second, Item(Types::ALL_PROFITS).ProfitMultiplier},
        {Types::START_PROFIT_ALL, second, Item(Types::START_PROFIT_ALL).ProfitMultiplier},
        {Types::ALL_TIME, second, 1 / Item(Types::ALL_TIME).IncomeTimeMultiplier},
        {Types::ALL_PROFITS_PERMANENT, second, Item(Types::ALL_PROFITS_PERMANENT).ProfitMultiplier},
        {Types::ALL_PROFITS_PERMANENT, second, 2},
        {Types::PRICE, [&] { return model.Slots[0].UnitsCost(1).Total.ToDouble(); },
         Item(Types::PRICE).UnitCostMultiplier},
    };
    // The items for all animals are measured on the second slot, which needs an animal and must be
    // active to earn at all.
    model.Slots[1].Active = true;
    model.Slots[1].AnimalId = 1;
    model.Slots[0].NumUnits = 100;                                // small prices are rounded
    for (SlotModel& slot : model.Slots) slot.IsAutomated = true;  // or there is nothing to predict
    OpenShop();
    for (const auto& [type, measure, factor] : cases) {
        const double before = measure();
        BuyOnly(Item(type));
        EXPECT_NEAR(measure() / before, factor, 1e-3) << type;
        EXPECT_TRUE(model.SoftCurrency() == 0 && model.HardValue() == 0 && model.ResetValue() == 0) << type;
    }

    BuyOnly(Item(Types::RESET_BOOST));
    // The multiplier is kept as a percentage on top: 1.05 would be stored as 5.
    EXPECT_NEAR(model.AdditionalResetBonusPercent, (Item(Types::RESET_BOOST).ResetMultiplier - 1) * 100,
                1e-4);
}

TEST_F(ShopPurchasesTest, ARefusalLosesNothingAndADoubleTapBuysOnce) {
    const ShopBonusesData& item = Item(Types::AUTOMATE);
    OpenShop();
    // Sent past the card and without the coins, so the handler itself has to refuse.
    Broadcast(ShopEvents::BUY_SHOP_ITEM, item.Id);
    Wait(0.2);
    EXPECT_TRUE(Model().UsedShopBonusItems.empty());
    EXPECT_TRUE(Sees("ShopItem_1"));
    EXPECT_FALSE(Model().Slots[0].IsAutomated);

    // Twice the price, so that a second purchase would not fail for want of coins. Exactly one
    // price must be left at the end.
    Model().SetSoftCurrency(item.BigSoftCost * 2);
    Tap("ShopItem_1");
    TapOver("ShopItem_1");
    Wait(0.5);
    // A third try once the item counts as used, which must not take the remaining coins either.
    Broadcast(ShopEvents::BUY_SHOP_ITEM, item.Id);
    EXPECT_TRUE(Model().Slots[0].IsAutomated);
    EXPECT_NEAR(Model().SoftCurrency().ToDouble(), item.SoftCost, 1e-6);
}

TEST_F(ShopPurchasesTest, CrystalItemsAreBoughtAgainUntilTheCrystalsRunOut) {
    std::vector<double> hoursSkipped;
    EventBroadcaster::Get().AddListener(GameEvents::REWIND_TIME, Shop(),
                                        [&](TimeSpan time) { hoursSkipped.push_back(time.TotalHours()); });
    const ShopBonusesData& day = Item(Types::TIME_REWIND_24);
    const ShopBonusesData& hearts = Item(Types::RESET_CURRENCY);
    // Enough for one purchase of hearts and two of the day, so the third day asked for below meets
    // an empty purse.
    Model().SetHardValue(2 * day.HardCost + hearts.HardCost);
    Model().SoftValueOverall = 1e15;
    // Read before the purchase, as the amount that the item must pay out. Were it zero, the
    // comparison below would pass without any effect, hence the assertion.
    const Big::BigDouble heartsDue = Model().CurrentResetCurrencyIncome();
    ASSERT_GT(heartsDue, 0);

    OpenShop("HardShopTab");
    Buy(hearts.Id);
    EXPECT_EQ(Model().ResetValue(), heartsDue);
    for (int i = 0; i < 2; ++i) Buy(day.Id);
    Broadcast(ShopEvents::BUY_SHOP_ITEM, day.Id);
    EXPECT_EQ(hoursSkipped, (std::vector<double>{24, 24}));
}

TEST_F(ShopPurchasesTest, TheTutorialsGiftNeedsNoCrystalsAndMakesWayForThePaidItem) {
    const int gift = Item(Types::TIME_REWIND_4_FREE).Id;
    const int paid = Item(Types::TIME_REWIND_4).Id;
    Model().SetHardValue(0);
    Model().CurrentTutorialStep = TutorialSteps::ShopTimeSkip_HardTab;
    OpenShop("HardShopTab");
    // The step moves on while the shop is open, and the tab is tapped again before the list is
    // read.
    Model().CurrentTutorialStep = TutorialSteps::ShopTimeSkip_TimeSkip;
    Tap("HardShopTab");
    EXPECT_EQ(ItemsListed().front(), gift);
    EXPECT_EQ(std::ranges::count(ItemsListed(), paid), 0);

    Buy(gift);
    EXPECT_TRUE(Model().TutorialTimeRewindCompleted);
    EXPECT_EQ(Model().HardValue(), 0);
    EXPECT_EQ(ItemsListed().front(), paid);
}

TEST_F(ShopPurchasesTest, PackagesAreSoldOnlyForTheirFullPrice) {
    std::vector<bool> opened;
    EventBroadcaster::Get().AddListener(GameEvents::OPEN_GACHA_PACKAGE, Shop(),
                                        [&](bool guaranteed) { opened.push_back(guaranteed); });
    Model().LotteryRewards = {{"multiplyLove", 10, 1}};  // so that no card pays coins or crystals
    const auto& offers = Model().LotteryHardCurrencyShop;
    Model().SetHardValue(offers[0].HardCurrency + offers[1].HardCurrency);
    Model().SetSoftCurrency(100);

    // Neither an offer that does not exist nor a price one coin above the purse may change
    // anything.
    ShopView::Notify(Notices::BUY_HARD_CURRENCY_GACHA_PACKAGE, 99, false);
    ShopView::Notify(Notices::BUY_SOFT_CURRENCY_GACHA_PACKAGE, 101);
    // The first of the two takes the price of offer 0 and leaves exactly that of offer 1. The
    // second must be refused, so only one lot of packages is added, and none is opened yet.
    for (int i = 0; i < 2; ++i) ShopView::Notify(Notices::BUY_HARD_CURRENCY_GACHA_PACKAGE, 0, false);
    EXPECT_EQ(Model().GachaPackages, offers[0].Packages);
    EXPECT_TRUE(opened.empty());

    // With true as its last argument the crystal purchase opens a guaranteed package at once, and
    // the coin purchase opens a plain one. Together they empty both purses.
    ShopView::Notify(Notices::BUY_HARD_CURRENCY_GACHA_PACKAGE, 1, true);
    ShopView::Notify(Notices::BUY_SOFT_CURRENCY_GACHA_PACKAGE, 100);
    EXPECT_EQ(opened, (std::vector{true, false}));
    EXPECT_EQ(Model().HardValue(), 0);
    EXPECT_EQ(Model().SoftCurrency(), 0);
    EXPECT_EQ(Model().CurrentGachaPackageBought, 1U);
}

TEST_F(ShopPurchasesTest, ALevelUpTakesItsCrystalsAndEndsAtTheTopOfTheLadder) {
    const auto& ladder = Model().GachaBonusSettings;
    AnimalsSettingsData& animal = Model().AnimalsSettings[0];
    const int level = animal.GetLevel(ladder);
    // Sets the price to 50 and the purse anew for each try, and returns what is left: an unchanged
    // purse means a refusal, and 0 means that the level was sold.
    const auto crystalsAfterLevelUp = [this](double crystals, int animalId) {
        Model().CurrentHardCurrencyCost = 50;
        Model().SetHardValue(crystals);
        Broadcast(ShopEvents::BUY_LEVELUP, animalId);
        return Model().HardValue();
    };
    // One crystal short, then an animal that does not exist, then a sale that goes through.
    EXPECT_EQ(crystalsAfterLevelUp(49, 0), 49);
    EXPECT_EQ(crystalsAfterLevelUp(50, 99), 50);
    EXPECT_EQ(crystalsAfterLevelUp(50, 0), 0);
    // A level is sold as cards: the total is raised to what the next rung asks for. The level was
    // read before the sale, so the rung is the one above it.
    EXPECT_EQ(animal.TotalCardsNumber(), ladder[level + 1].CardsNumber);

    // With the cards of the last rung there is no next one to sell, and the crystals stay.
    animal.NumCards = ladder.back().CardsNumber;
    EXPECT_EQ(crystalsAfterLevelUp(50, 0), 50);
}

TEST_F(ShopPurchasesTest, ThePlainCardWantsAllThreePrices) {
    auto& card =
        *Instantiate(ShopBonusItemView::TEMPLATE, *GameView::View().OverlayGO)->Get<ShopBonusItemView>();
    card.BigSoftCost = card.HardCost = card.ResetCost = 5;
    // Two of the three prices are in hand, so the card must stay locked until the third arrives.
    Model().SetSoftCurrency(5);
    Model().SetHardValue(5);
    Wait(0.5);
    EXPECT_FALSE(CanTap("ShopBonusItem"));
    Model().SetResetValue(5);
    Tap("ShopBonusItem");
    EXPECT_TRUE(IsGoneSoon("ShopBonusItem", 0.1));
}

TEST_F(ShopPurchasesTest, AnErrorReportIsAMailAboutThisBuild) {
    ShopView::Notify(Notices::SEND_ERROR_REPORT);
    ASSERT_EQ(Host().OpenedLinks().size(), 1U);
    const std::string& link = Host().OpenedLinks().front();
    // In the encoded link %20 is a space and %3A a colon, so the body begins with "Version: ".
    EXPECT_TRUE(link.starts_with("mailto:?subject=My%20Subject&body=Version%3A%20")) << link;
    // The link closes with the path of the backup save.
    EXPECT_TRUE(link.ends_with("/game_backup.state")) << link;
}
