/*
 * Checks which hot offers come up for sale, what they give once paid for, and how they end by
 * purchase, timeout or withdrawal. Typically a test sets up the model, broadcasts an offer event,
 * buys through the popup and the store's sheet, and compares the model with what was promised. The
 * offer on sale is held in CurrentHotOffer as its HotOffers value, with -1 for none. The last test
 * covers the subscription's popup at the first launch and at a later one.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/events/daily_rewards_events.h"
#include "core/events/hot_offer_events.h"
#include "core/events/notices.h"
#include "core/save/game_state.h"
#include "shell/main_view/game_view.h"
#include "shop/store_fixture.h"

namespace {

using enum HotOffers;

class OffersTest : public StoreFixture {
protected:
    static constexpr int LAST_ANIMAL = 26;

    // Names the offer directly instead of going through the selection. A failed ASSERT leaves just
    // this helper, so the calling test goes on.
    void OpenOffer(HotOffers kind) {
        Broadcast(HotOfferEvents::SET_HOT_OFFER, kind);
        Tap("HotOfferButton");
        ASSERT_TRUE(SeesSoon("PackageGift"));
    }

    // Marks the offer as owned without a purchase, so nothing is paid and nothing is delivered.
    void Own(HotOffers kind) { Model().HotOffers.at(static_cast<int>(kind)).IsUsed = true; }
    int LevelOf(int animalId) {
        return Model().AnimalsSettings.at(animalId).GetLevel(Model().GachaBonusSettings);
    }

    // What twenty selections come to.
    std::set<int> SelectedOffers() {
        // One selection yields at most one offer, so many are made and their results gathered.
        // Each starts with no offer on sale and waits 3.1 seconds for the outcome. The -1 is
        // dropped at the end, so an empty set means that nothing was offered.
        std::set<int> selected;
        for (int i = 0; i < 20; ++i) {
            Model().CurrentHotOffer = -1;
            Broadcast(HotOfferEvents::SELECT_HOT_OFFER);
            Wait(3.1);
            selected.insert(Model().CurrentHotOffer);
        }
        selected.erase(-1);
        return selected;
    }
};

TEST_F(OffersTest, TheOfferFollowsTheSlotsAndWhatIsOwned) {
    // With 5 slots nothing is offered, with 6 the idle offer (3), with 7 the ads offer (2) joins
    // it, and at 9 that one is gone again.
    const std::pair<int, std::set<int>> bySlots[] = {{5, {}}, {6, {3}}, {7, {2, 3}}, {9, {3}}};
    for (const auto& [slots, offers] : bySlots) {
        Model().MostSlotsUnlocked = slots;
        EXPECT_EQ(SelectedOffers(), offers) << slots << " slots";
    }
    // Still at 9 slots: with both owned nothing is left, until three opened packs bring the pet
    // offer (4).
    Own(hot_offer_idle);
    Own(hot_offer_ads);
    EXPECT_THAT(SelectedOffers(), testing::IsEmpty());
    Model().GachaPackagesOpened = 3;
    EXPECT_THAT(SelectedOffers(), testing::ElementsAre(4));
    // Once each animal has cards, the pet offer has none left to bring.
    for (auto& animal : Model().AnimalsSettings) animal.NumCards = 2;
    EXPECT_THAT(SelectedOffers(), testing::IsEmpty());
}

TEST_F(OffersTest, AnOfferWaitsForEditModeToEnd) {
    Model().IsEditModeActive = true;
    Broadcast(HotOfferEvents::SET_HOT_OFFER, hot_offer_jukebox);
    Wait(5);
    EXPECT_EQ(Model().CurrentHotOffer, -1);
    Model().IsEditModeActive = false;
    EXPECT_TRUE(SeesSoon("HotOfferButton", 0.5));
    // The tolerance of one second is smaller than the five seconds waited above, so the 20 hours
    // must start when the offer appears and not when it was set.
    EXPECT_NEAR(Model().HotOfferTimeLeft, 20 * 3600, 1);
}

TEST_F(OffersTest, AnOfferPaysWhatItsPopupShowed) {
    Model().SetSoftCurrency(3e7);
    OpenOffer(hot_offer_lollipop);
    EXPECT_EQ(TextOf("HotOfferPopup/Submit"), "$2.99");
    EXPECT_TRUE(Sees("NoAds"));
    // Read while the popup is still open. Comparing whole lists also fixes the order of the
    // toasts: coins, crystals, reset currency, packs.
    const std::vector shown{
        "SoftCurrencyHint+" + TextOf("SoftGift"), "HardCurrencyHint+" + TextOf("HardGift"),
        "ResetCurrencyHint+" + TextOf("ResetGift"), "PackageHint+" + TextOf("PackageGift")};
    Tap("HotOfferPopup/Submit");
    PayAndBeThanked();
    Wait(1.5);

    EXPECT_EQ(Toasts, shown);
    // The player already had 3e7 coins, so the offer itself paid 6e7.
    EXPECT_NEAR(Model().SoftCurrency().ToDouble(), 9e7, 1);
    EXPECT_NEAR(Model().ResetValue().ToDouble(), 1e4, 0.01);
    EXPECT_EQ(Model().HardValue(), 200);
    EXPECT_EQ(Model().GachaPackages, 3);
    EXPECT_FALSE(Sees("HotOfferButton"));
}

TEST_F(OffersTest, LastingBonusesSurviveARestartAndAreRestoredOnceToAnOlderSave) {
    const auto expectAllBonuses = [this] {
        EXPECT_EQ(Model().AdditionalShortTermBonusMultiplier, 2);
        EXPECT_EQ(Model().AdditionalLongTermBoostMultiplier, 2);
        EXPECT_TRUE(Model().GuarantiedPackageFromAnyBoost);
        EXPECT_EQ(Model().IdleIncomeBonusMultiplier, 4);
        EXPECT_EQ(Model().AdditionalChargeMultiplier, 2);
        EXPECT_EQ(Model().ResetMultiplier, 2);
        EXPECT_EQ(Model().FreeCrystalsNum, 30);
        EXPECT_TRUE(Model().IsSubscriptionActive);
        // The four offers bring 200 + 300 + 500 + 400 crystals, and the subscription adds none.
        EXPECT_EQ(Model().HardValue(), 1400);
    };
    const GameState before = State();
    for (const HotOffers kind : {hot_offer_lollipop, hot_offer_jukebox, hot_offer_ads, hot_offer_idle}) {
        OpenOffer(kind);
        Tap("HotOfferPopup/Submit");
        PayAndBeThanked();
    }
    Tap("SubscriptionButton");
    Tap("SubscriptionPopup/VIP");
    PayAndBeThanked();
    Restart();
    expectAllBonuses();
    Wait(1);
    EXPECT_FALSE(CanTap("SubscriptionButton"));

    Kill();
    InstallSave(before);
    Start();
    ASSERT_FALSE(Model().IsSubscriptionActive);
    // The first round brings back what was bought. The second must change nothing, so multipliers
    // do not double and the crystals stay at 1400.
    for (int time = 0; time < 2; ++time) {
        GameModel::Notify(Notices::RESTORE_PURCHASES);
        Tap("PurchasesRestoredPopup/Submit");
        expectAllBonuses();
    }
}

TEST_F(OffersTest, ThePetOfferBringsTheLastUnknownAnimalAndCanBeBoughtAgain) {
    // The first purchase makes animal 26 known, so the second offer falls to 25.
    for (const int animal : {LAST_ANIMAL, LAST_ANIMAL - 1}) {
        OpenOffer(hot_offer_pet);
        Tap("HotOfferPetPopup/Submit");
        PayAndBeThanked();
        EXPECT_TRUE(SeesSoon("NewAnimalPopup"));
        EXPECT_EQ(Model().CurrentAnimalIdToLevelUp, animal);
        EXPECT_EQ(LevelOf(animal), 3);
        GameView::View().RemoveAllPopups();
    }
}

TEST_F(OffersTest, ThePetOfferNeverLowersCards) {
    OpenOffer(hot_offer_pet);
    // Set after the popup is open, so the purchase meets an animal that has gained cards since the
    // offer was made.
    Model().AnimalsSettings.at(LAST_ANIMAL).NumCards = 30;
    Tap("HotOfferPetPopup/Submit");
    PayAndBeThanked();
    EXPECT_EQ(Model().AnimalsSettings.at(LAST_ANIMAL).NumCards, 30);
}

TEST_F(OffersTest, APetOfferDeliveredAfterARestartIsGrantedWithAnAnimal) {
    OpenOffer(hot_offer_pet);
    Tap("HotOfferPetPopup/Submit");
    PayAndCrash();
    Tap("ThankYouPopup/Submit");
    EXPECT_EQ(Model().HardValue(), 400);
    // The purchase is delivered by a new run, which must still know the animal that was on offer
    // before the crash.
    EXPECT_EQ(LevelOf(LAST_ANIMAL), 3);
    EXPECT_EQ(Model().CurrentHotOffer, -1);
}

TEST_F(OffersTest, ACancelledOfferStaysOnSaleUntilItRunsOutAndClosesItsPopup) {
    // Declared before the purchase, since the cancellation is logged as an error.
    Logged.ExpectError("UserCancelled");
    OpenOffer(hot_offer_idle);
    Tap("HotOfferPopup/Submit");
    Tap("TestPurchase/Cancel");
    Wait(1.5);
    Tap("HotOfferButton");
    ASSERT_TRUE(SeesSoon("HotOfferPopup"));

    // Running out must close the open popup without bringing up the store's sheet.
    Model().HotOfferTimeLeft = 0.5;
    EXPECT_TRUE(IsGoneSoon("HotOfferPopup", 1));
    EXPECT_FALSE(SeesSoon("TestPurchase", 1));
    EXPECT_FALSE(Sees("HotOfferButton"));
}

TEST_F(OffersTest, TheCalendarsOfferWithdrawsAPetOfferForTheSameAnimalOnly) {
    OpenOffer(hot_offer_pet);
    Tap("HotOfferPetPopup/Close");
    // The pet offer is for animal 26. The calendar's offer for 25 leaves it on sale and the one
    // for 26 removes it, so 25 has to come first, while there is still an offer to keep.
    for (const int animal : {LAST_ANIMAL - 1, LAST_ANIMAL}) {
        Model().DailyRewardOfferAnimalId = animal;
        Broadcast(DailyRewardsEvents::ACTIVATE_OFFER, Model().HotOffers.at(static_cast<int>(hot_offer_pet)));
        Wait(1);
        EXPECT_EQ(Sees("HotOfferButton"), animal != LAST_ANIMAL);
    }
}

// A cloud save reloaded between the calendar's offer and the store's answer leaves neither with an animal.
TEST_F(OffersTest, TheCalendarsOfferWithoutAnAnimalWithdrawsNothing) {
    OpenOffer(hot_offer_idle);
    Tap("HotOfferPopup/Close");
    // Both ids are -1 and thus equal, which must not count as the same animal.
    Model().DailyRewardOfferAnimalId = Model().HotOfferAnimalId = -1;
    Broadcast(DailyRewardsEvents::ACTIVATE_OFFER, Model().HotOffers.at(static_cast<int>(hot_offer_pet)));
    Wait(1);
    EXPECT_EQ(Model().CurrentHotOffer, static_cast<int>(hot_offer_idle));
    EXPECT_TRUE(Sees("HotOfferButton"));
}

using SubscriptionTest = GameTest;

TEST_F(SubscriptionTest, ItIsOfferedAtTheFirstLaunchOnlyAndOnceTheGameIsOnScreen) {
    Launch();
    ASSERT_TRUE(SeesSoon("SubscriptionPopup", 20));
    EXPECT_TRUE(Model().IsInitialized);
    EXPECT_EQ(TextOf("SubscriptionPopup/Price"), "$4.99 a week");
    EXPECT_EQ(TextOf("SubscriptionPopup/Submit"), "Try it now");
    EXPECT_FALSE(Sees("SubscriptionPopup/Privacy") || Sees("SubscriptionPopup/Terms")) << "no page is set up";
    Wait(0.5);
    // A tap beside the popup must leave it open.
    Tap(Vec2{10, 400});
    EXPECT_TRUE(Sees("SubscriptionPopup"));
    Tap("SubscriptionPopup/Close");
    Quit();

    Relaunch();
    Ready();
    EXPECT_FALSE(SeesSoon("SubscriptionPopup", 2));
    Tap("SubscriptionButton");
    ASSERT_TRUE(SeesSoon("SubscriptionPopup"));
    EXPECT_EQ(TextOf("SubscriptionPopup/Submit"), "Subscribe");
}

}  // namespace
