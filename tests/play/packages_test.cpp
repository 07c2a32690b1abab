/*
 * Plays the buying, unwrapping and keeping of packages through the screens a player uses, from the
 * lottery page to the animal popups. The fixture unlocks the page, empties the crystals and rigs
 * the contents, so the balances expected in the tests can be worked out by counting turned cards.
 * A typical test opens the page, buys, waits for the unwrapping and then turns cards by tapping
 * them or the backdrop. Crystals, duckling cards and package counts are read back from the model,
 * in some tests after a restart.
 */
#include "core/controller/game_controller.h"
#include "core/economy/slot_controller.h"
#include "core/events/game_events.h"
#include "features/gacha/gacha_popup_view.h"
#include "play/shop_test.h"
#include "shell/audio/audio_manager.h"

// Every currency card pays five crystals, and the only animal that comes is the duckling.
class PackagesTest : public ShopTest {
protected:
    static constexpr int DUCKLING = 9;
    static constexpr double UNWRAPPING = 2;

    void SetUp() override {
        ShopTest::SetUp();
        Model().MostSlotsUnlocked = GameRules::GachaActivationSlot;
        Model().SetHardValue(0);
        RigPackages();
    }

    void RigPackages() {
        Model().LotteryRewards = {{"addToGems", 10, 5}};
        for (AnimalsSettingsData& animal : Model().AnimalsSettings)
            animal.Weight = animal.Id == DUCKLING ? 1 : 0;
    }

    // Indexes by position while RigPackages compares ids, so the duckling's id must equal its
    // place in the table.
    int& DucklingCards() { return Model().AnimalsSettings[DUCKLING].NumCards; }

    void OpenPage() {
        Tap("GachaButton");
        Wait(0.5);
    }

    void BuySurePet() {
        // The balance is set to the exact price, not added to, so the purchase leaves 0 crystals
        // and what the model holds later came out of the cards.
        Model().SetHardValue(Model().LotteryHardCurrencyShop[1].HardCurrency);
        Tap("PackageOffer_1/Submit");
        Wait(UNWRAPPING);
    }

    void TapBackdrop(int times = 1) {
        // A tap beside the cards turns one that is still face down, so three taps go through a
        // package of three.
        for (; times > 0; --times) Tap(Vec2{20, 400});
    }
};

// A package found meanwhile leads here. The page says that it is kept, and its toast keeps clear of the tabs.
TEST_F(PackagesTest, ThePageIsLockedUntilTheSeventhSlotAndKeepsWhatIsFound) {
    // One below the activation slot set in SetUp is enough to lock the page.
    --Model().MostSlotsUnlocked;
    GameView::Controller().SlotController->PackageFound.Invoke(0);
    ASSERT_TRUE(SeesSoon("PackageHint/Toast"));
    OpenPage();
    EXPECT_TRUE(Sees("LotteryInactive/Message") && Sees("LotteryInactive/Kept"));
    EXPECT_FALSE(Sees("PackageItem"));
    EXPECT_EQ(Model().GachaPackages, 1);

    ASSERT_TRUE(Sees("PackageHint/Toast"));
    const Rect toast = Find("PackageHint/Toast")->Area;
    for (const char* neighbour :
         {"ShopTitle", "SoftShopTab", "ResetShopTab", "HardShopTab", "LotteryTab/Active"})
        EXPECT_TRUE(toast.Intersection(Find(neighbour)->Area).IsEmpty()) << neighbour;
}

TEST_F(PackagesTest, APackageIsBoughtForCoinsAndLeftOnlyOnceAllItsCardsAreTurned) {
    // With no animal to draw, all three cards pay crystals, 3 times 5 in the end.
    Model().AnimalsSettings[DUCKLING].Weight = 0;
    OpenPage();
    EXPECT_FALSE(CanTap("BuyPackage/Submit"));
    // 1.5 million less the first price of one million leaves the 500,000 expected below.
    Model().SetSoftCurrency(1.5e6);
    Tap("BuyPackage/Submit");
    TapBackdrop();
    EXPECT_EQ(Model().HardValue(), 0) << "a tap only hurries the unwrapping";
    EXPECT_NEAR(Model().SoftCurrency().ToDouble(), 5e5, 1);
    Wait(0.6);

    // The named card pays 5, the second tap on it pays nothing more, and the backdrop tap turns
    // another for 5, which gives 10. Back is refused while the third card is face down.
    Tap("Package_1/CurrencyCard");
    TapOver("Package_1/CurrencyCard");
    TapBackdrop();
    Back();
    EXPECT_EQ(Model().HardValue(), 10);
    EXPECT_FALSE(Sees("GachaPopup/Submit") || Sees("ShopView") || CanTap("BuyHardCurrency"));

    // One card is left for two taps, so the total grows by 5 to 15, and now Back leaves the
    // package.
    TapBackdrop(2);
    Back();
    Wait(0.5);
    EXPECT_EQ(Model().HardValue(), 15);
    EXPECT_EQ(TextOf("BuyPackage/Price"), "7.39M");
    EXPECT_TRUE(CanTap("BuyHardCurrency"));

    EXPECT_EQ(AudioManager::Instance().CurrentAmbientSound(), Music::LOTTERY);
    Back();
    EXPECT_EQ(AudioManager::Instance().CurrentAmbientSound(), Music::MAIN);
}

TEST_F(PackagesTest, BoughtPackagesWaitToBeOpenedAndShowOnTheButtonAfterTheFirst) {
    Model().SetHardValue(Model().LotteryHardCurrencyShop[0].HardCurrency);
    OpenPage();
    Tap("PackageOffer_0/Submit");
    Wait(0.5);
    EXPECT_EQ(TextOf("OpenPackage/Tag"), "3");
    Back();
    Wait(1);
    EXPECT_FALSE(Sees("GachaButton/Badge"));

    OpenPage();
    Tap("OpenPackage/Submit");
    Wait(UNWRAPPING);
    TapBackdrop(3);
    Tap("GachaPopup/Submit");
    Tap("ShopView/Close");
    Wait(1);
    EXPECT_EQ(TextOf("GachaButton/Badge"), "2");
    EXPECT_EQ(Model().GachaPackagesOpened, 1);
}

TEST_F(PackagesTest, CardsLeadToADiscoveryAndALevelUpWhileThePackageWaitsAside) {
    OpenPage();
    for (const auto& [level, popup] : {std::pair{1, "NewAnimalPopup"}, {2, "AnimalLevelUpPopup"}}) {
        // One card short of the level's threshold, so the single duckling card in the package
        // reaches it: with a threshold of 4, 3 + 1 would do it.
        DucklingCards() = Model().GachaBonusSettings[level].CardsNumber - 1;
        BuySurePet();
        Tap("AnimalCard");
        EXPECT_FALSE(SeesSoon(popup, 0.5)) << "the card is seen to turn";
        ASSERT_TRUE(SeesSoon(popup));
        Wait(0.5);
        EXPECT_FALSE(Sees("CurrencyCard"));
        TapBackdrop(3);
        EXPECT_EQ(Model().HardValue(), 0) << "no card turns out of sight";

        Tap(std::string(popup) + "/Submit");
        Wait(0.5);
        // The taps made behind the popup turned nothing, so two currency cards remain and pay 2
        // times 5.
        TapBackdrop(2);
        // Submit must lead back to the lottery page, where the second pass buys again.
        Tap("GachaPopup/Submit");
        EXPECT_EQ(Model().HardValue(), 10);
        EXPECT_EQ(Model().AnimalsSettings[DUCKLING].GetLevel(Model().GachaBonusSettings), level);
    }
}

TEST_F(PackagesTest, TheBackKeyClosesAPopupOverThePackageAndLeavesThePackageOpen) {
    OpenPage();
    BuySurePet();
    TapBackdrop(3);
    GameView::View().ShowIdleIncomeHintPopup();
    // The package steps aside for the popup, so Back has to close the popup alone; the package
    // then returns with its cards turned.
    ASSERT_TRUE(IsGoneSoon("AnimalCard"));
    Back();
    Wait(0.5);
    EXPECT_TRUE(CanTap("GachaPopup/Submit") && Sees("HardCurrency"));
    EXPECT_FALSE(Sees("IdleIncomeHintPopup") || Sees("ShopView"));
}

TEST_F(PackagesTest, NoWayOfLeavingLosesAFaceDownCardOrPaysOneTwice) {
    const std::pair<const char*, std::function<void()>> exits[] = {
        {"quit", [this] { Quit(); }},
        {"killed in the background", [this] { Away(1); }},
        {"crash after an autosave", [this] { Wait(14); }},
        {"closed by the game",
         [this] {
             GameView::View().GachaView->Hide();
             // Hiding the view pays for the unturned currency card at once, before the quit.
             EXPECT_EQ(Model().HardValue(), 10);
             Quit();
         }},
    };
    for (const auto& [name, leave] : exits) {
        SCOPED_TRACE(name);
        DucklingCards() = 0;
        OpenPage();
        BuySurePet();
        // One currency card is turned and paid, while the other and the duckling stay face down.
        // The end must be 5 + 5 crystals and one duckling card, whichever exit is taken.
        Tap("CurrencyCard");
        leave();
        Restart();
        DismissPopups();
        EXPECT_EQ(Model().HardValue(), 10);
        EXPECT_EQ(DucklingCards(), 1);
        EXPECT_EQ(Model().GachaPackages, 0);
        RigPackages();
    }
}

TEST_F(PackagesTest, EveryDroppedPackageIsGrantedOnceWhateverHappensToItsFlight) {
    Model().SetSoftCurrency(1000);
    // The second slot is needed because dropTwo finds a package in slots 0 and 1.
    Broadcast(SlotEvents::ACTIVATE_SLOT, 1, 1);
    Wait(1);
    // Finds two packages and checks that neither is counted while in flight. It returns about 2.2
    // seconds after the first find, so what the caller does next happens before they land.
    const auto dropTwo = [this] {
        const int before = Model().GachaPackages;
        for (const int slot : {0, 1}) {
            GameView::Controller().SlotController->PackageFound.Invoke(slot);
            Wait(0.1);
        }
        Wait(2);
        EXPECT_EQ(Model().GachaPackages, before) << "both are on their way";
    };
    dropTwo();
    Wait(2);
    EXPECT_EQ(Model().GachaPackages, 2);
    EXPECT_FALSE(Sees("DroppedPackage"));

    dropTwo();
    Broadcast(GameEvents::EDIT_MODE_OPEN);
    Wait(2);
    Broadcast(GameEvents::EDIT_MODE_OPEN);
    Wait(2);
    EXPECT_EQ(Model().GachaPackages, 4);

    // The game ends with both in the air, and they must be counted after the restart: 4 + 2 = 6.
    dropTwo();
    Quit();
    Restart();
    EXPECT_EQ(Model().GachaPackages, 6);
}
