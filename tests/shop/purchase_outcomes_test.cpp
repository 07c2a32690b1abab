/*
 * Runs two scenarios for each item sold for money: failed attempts followed by a purchase, and a
 * crash after payment followed by a restore onto an older save. A row of EVERYTHING_ON_SALE says
 * how to reach the store's sheet and what the buyer should own afterwards. Order taps its way
 * there and ExpectOwned compares the model with the row. BackToTheMainScreen has to run between
 * attempts, because Order and Restore begin at the main screen.
 */
#include <ostream>

#include "core/events/hot_offer_events.h"
#include "core/save/game_state.h"
#include "shop/store_fixture.h"

namespace {

struct Merchandise {
    std::string Name;
    int HotOffer;                  // that must be on sale, or -1
    std::vector<std::string> Way;  // the taps that lead to the store's sheet
    // The balance after one purchase, starting from none.
    double Crystals;
    // Whether a restore brings it back, as opposed to goods that are used up once granted.
    bool IsKeptForGood;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test
// names from it, so each Name must be unique and hold just letters, digits or underscores.
void PrintTo(const Merchandise& goods, std::ostream* out) {
    *out << goods.Name;
}

const Merchandise EVERYTHING_ON_SALE[] = {
    {"Pack", -1, {"BuyHardCurrency", "CrystalPack_1"}, 600, false},
    {"Lollipop", 0, {"HotOfferButton", "HotOfferPopup/Submit"}, 200, true},
    {"Jukebox", 1, {"HotOfferButton", "HotOfferPopup/Submit"}, 300, true},
    {"Ads", 2, {"HotOfferButton", "HotOfferPopup/Submit"}, 500, true},
    {"Idle", 3, {"HotOfferButton", "HotOfferPopup/Submit"}, 400, true},
    {"Pet", 4, {"HotOfferButton", "HotOfferPetPopup/Submit"}, 400, false},
    {"Calendar", -1, {"DailyRewardsButton", "DailyReward_23", "DailyRewardsOfferPopup/Submit"}, 400, false},
    {"Subscription", -1, {"SubscriptionButton", "SubscriptionPopup/Submit"}, 0, true},
};

// Every way in which a purchase can end, for everything that is sold for money, by touch.
class PurchaseOutcomes : public StoreFixture, public testing::WithParamInterface<Merchandise> {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // At five slots the selection brings no offer of its own, so the one set below has no
        // rival.
        Model().NumMaxActiveSlots = Model().MostSlotsUnlocked = 5;
        if (const int offer = GetParam().HotOffer; offer != -1)
            Broadcast(HotOfferEvents::SET_HOT_OFFER, HotOffers{offer});
    }

    // From the main screen. The network may go down just before the last tap.
    void Order(bool isOnline = true) {
        for (const std::string& name : GetParam().Way) {
            // Compares names and not positions, so the last name must not occur earlier in a Way.
            if (name == GetParam().Way.back()) Network(isOnline);
            Tap(name);
        }
    }

    void BackToTheMainScreen() {
        Network(true);
        Wait(1);
        DismissPopups();
        if (Model().IsShopActive) Tap("ShopView/Close");
        Wait(1.5);
        ASSERT_TRUE(Model().IsScreenFree());
        ASSERT_FALSE(Sees("HoldOnMessage") || Model().IsHotOfferProcessing);
    }

    void ExpectOwned(bool isOwned) {
        EXPECT_EQ(Model().IsPayingUser, isOwned);
        EXPECT_EQ(Model().HardValue(), isOwned ? GetParam().Crystals : 0);
        // The subscription counts here like a kept offer, while the pet offer leaves no entry
        // although it is a hot offer.
        EXPECT_EQ(Model().UsedHotOffers.size(), isOwned && GetParam().IsKeptForGood ? 1U : 0U);
        EXPECT_EQ(UnconfirmedPurchases(), 0);
    }

    void Restore() {
        for (const char* name : {"ShopButton", "SettingsTab", "SettingsPage/Restore"}) Tap(name);
    }
};

TEST_P(PurchaseOutcomes, OfflineCancelledFailedAndThenBought) {
    Order(false);
    Tap("NoInternetPopUp/Submit");
    EXPECT_FALSE(Sees("TestPurchase"));
    BackToTheMainScreen();

    Logged.ExpectError("UserCancelled");
    Order();
    Tap("TestPurchase/Cancel");
    // Cancelling ends quietly, while the declined payment further down brings this popup.
    EXPECT_FALSE(SeesSoon("SomethingWentWrongIAPPopUp", 1));
    BackToTheMainScreen();

    Logged.ExpectError("PaymentDeclined");
    Sandbox().Store.DeclinesPayments = true;
    Order();
    Tap("TestPurchase/Confirm");
    Tap("SomethingWentWrongIAPPopUp/Submit");
    BackToTheMainScreen();
    ExpectOwned(false);

    Sandbox().Store.DeclinesPayments = false;
    Order();
    PayAndBeThanked();
    ExpectOwned(true);
    Restart();
    EXPECT_FALSE(SeesSoon("ThankYouPopup", 1));
    ExpectOwned(true);
}

TEST_P(PurchaseOutcomes, KilledAfterPayingAndThenRestoredToAnOlderSave) {
    const GameState before = State();
    Order();
    PayAndCrash();
    Tap("ThankYouPopup/Submit");
    ExpectOwned(true);

    Kill();
    // The older save knows nothing of the purchase, so what comes back below has to come from the
    // store.
    InstallSave(before);
    Start();
    Network(false);
    Restore();
    Tap("NoInternetPopUp/Submit");
    BackToTheMainScreen();
    ExpectOwned(false);

    // What is used up is not restored, and the player is told that nothing was found.
    for (int time = 0; time < 2; ++time) {
        // The second round must not grant again: the Lollipop's 200 crystals stay 200, and the
        // Pack stays at 0.
        Restore();
        EXPECT_EQ(SeesSoon("PurchasesRestoredPopup", 2), GetParam().IsKeptForGood);
        EXPECT_EQ(Sees("NothingToRestorePopup"), !GetParam().IsKeptForGood);
        ExpectOwned(GetParam().IsKeptForGood);
        BackToTheMainScreen();
    }
}

INSTANTIATE_TEST_SUITE_P(Store, PurchaseOutcomes, testing::ValuesIn(EVERYTHING_ON_SALE),
                         testing::PrintToStringParamName());

}  // namespace
