#include "shop/store/iap_controller.h"

#include <gmock/gmock.h>

#include "app/sandbox_setup.h"
#include "core/events/shop_events.h"
#include "core/save/game_state_manager.h"
#include "platform/files/data_folder.h"
#include "platform/files/files.h"
#include "platform/host/headless_host.h"
#include "shell/localization/localization_manager.h"
#include "shop/store_fixture.h"
#include "support/held_sync.h"

namespace {

class CrystalPacksTest : public StoreFixture {
protected:
    void PressPack(std::string_view card = "CrystalPack_1") {
        if (!Model().IsShopActive) Tap("BuyHardCurrency");
        Tap(card);
    }

    // The pack is granted while a save made before the grant waits in `held` for its sync.
    void GrantWhileAnEarlierSaveWaits(HeldSync& held) {
        PressPack();
        Pay();
        Options.WaitsForTheDisk = false;
        Broadcast(GameEvents::SAVE_GAME);
        ASSERT_TRUE(held.Reached(1));
        ASSERT_TRUE(WaitUntil([this] { return Model().IsPayingUser; }));
    }
};

TEST_F(CrystalPacksTest, APackIsPaidForSavedConfirmedAndAnnounced) {
    PressPack();
    EXPECT_EQ(TextOf("CrystalPack_1/Submit"), "$4.99");
    Tap("TestPurchase/Confirm");
    Tap("ThankYouPopup/Close");
    EXPECT_THAT(Toasts, testing::ElementsAre("HardCurrencyHint+600"));
    EXPECT_TRUE(SeesSoon("CrystalPack_1"));

    Restart();
    Wait(1);
    EXPECT_EQ(Model().HardValue(), 600);
    EXPECT_TRUE(Model().IsPayingUser);
    EXPECT_FALSE(Sees("ThankYouPopup"));
}

TEST_F(CrystalPacksTest, AKillBetweenPaymentAndGrantLosesNothing) {
    PressPack();
    PayAndCrash();
    Tap("ThankYouPopup/Submit");
    EXPECT_EQ(Model().HardValue(), 600);
    EXPECT_EQ(UnconfirmedPurchases(), 0);
}

TEST_F(CrystalPacksTest, APurchaseStaysUnconfirmedUntilASaveSucceeds) {
    Logged.AllowErrors();
    PressPack();
    {
        const FileFaults fullDisk([](FileStep, const std::string& path) {
            return path.find(GameStateManager::FILE_NAME) != std::string::npos;
        });
        PayAndBeThanked();
        EXPECT_EQ(UnconfirmedPurchases(), 1);
    }
    Wait(GameRules::SaveGameStateMaxTime + 1);
    EXPECT_EQ(UnconfirmedPurchases(), 0);
}

// The disk writes in order, and a save made before the grant may reach it after the grant.
TEST_F(CrystalPacksTest, OnlyASaveMadeAfterTheGrantConfirmsThePurchase) {
    HeldSync held;
    GrantWhileAnEarlierSaveWaits(held);

    held.Let(2);
    ASSERT_TRUE(held.Reached(3)) << "the earlier save is on the disk";
    Wait(1.0 / 60);
    EXPECT_EQ(UnconfirmedPurchases(), 1);

    held.Release();
    Host().Platform().Data.Writer().Wait();
    Wait(1.0 / 60);
    EXPECT_EQ(UnconfirmedPurchases(), 0);
}

TEST_F(CrystalPacksTest, ACrashAroundTheSaveNeitherLosesNorRepeatsTheGrant) {
    Logged.AllowErrors();
    // A file that cannot be written is left as a crash just before that step would leave it.
    const std::string_view saveFile = GameStateManager::FILE_NAME;
    double crystals = 0;
    for (const std::string_view unwritten : {StoreLedger::FILE_NAME, saveFile, StoreLedger::FILE_NAME}) {
        SCOPED_TRACE(unwritten);
        PressPack();
        Pay();
        {
            const FileFaults crash([unwritten](FileStep, const std::string& path) {
                return path.find(unwritten) != std::string::npos;
            });
            Tap("ThankYouPopup/Submit");
            ASSERT_EQ(UnconfirmedPurchases(), 1);
            Network(false);
            Kill();
        }
        // A run that never reaches the store saves as well, which must not be taken for the grant.
        Start();
        Quit();
        Kill();
        Options.Host.Offline = false;
        Start();
        EXPECT_EQ(SeesSoon("ThankYouPopup", 2), unwritten == saveFile);
        EXPECT_EQ(Model().HardValue(), crystals += 600);
        EXPECT_EQ(UnconfirmedPurchases(), 0);
        DismissPopups();
    }
}

// The journal's note lands, but neither the save that was waiting at the grant nor the grant's own: the disk
// still holds a save from before either, which must not pass for the grant.
TEST_F(CrystalPacksTest, ASaveThatFailsAfterTheGrantLeavesThePurchaseToBeGrantedAgain) {
    Logged.AllowErrors();
    {
        HeldSync held;
        GrantWhileAnEarlierSaveWaits(held);
        const FileFaults saveFails(
            [](FileStep, const std::string& path) { return path.ends_with(GameStateManager::FILE_NAME); });
        held.Release();
        Host().Platform().Data.Writer().Wait();
    }
    Options.WaitsForTheDisk = true;
    Restart();
    EXPECT_TRUE(SeesSoon("ThankYouPopup", 2));
    EXPECT_EQ(Model().HardValue(), 600);
    Wait(1);
    EXPECT_EQ(UnconfirmedPurchases(), 0);
}

// A start on a full disk cannot settle the journal, and must leave the one on the disk as it was.
TEST_F(CrystalPacksTest, AStartOnAFullDiskNeverLetsASavedPurchaseBeGrantedAgain) {
    Logged.AllowErrors();
    PressPack();
    Pay();
    const auto failing = [](std::string_view file) {
        return FileFaults([file](FileStep, const std::string& path) {
            return file.empty() || path.find(file) != std::string::npos;
        });
    };
    {
        const FileFaults unconfirmed = failing(StoreLedger::FILE_NAME);
        Tap("ThankYouPopup/Submit");
        Kill();
        const FileFaults fullDisk = failing("");
        Start();
        Wait(2);
        Kill();
    }
    Start();
    Wait(2);
    EXPECT_FALSE(Sees("ThankYouPopup"));
    EXPECT_EQ(Model().HardValue(), 600);
    EXPECT_EQ(UnconfirmedPurchases(), 0);
}

// Its prices come from the rows that the game has read, so it never reads the tables again.
TEST_F(CrystalPacksTest, TheTestStoreListsTheRowsThatTheGameRead) {
    ShopInAppBonusesData& pack = Model().ShopInAppBonuses.front();
    pack.Price = 1.234F;
    const auto listing = SandboxCatalogue()(pack.StoreId);
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->Price, 1.23);
    EXPECT_EQ(listing->Title, Localize(pack.Description));
    EXPECT_FALSE(SandboxCatalogue()("not.sold.here"));
}

TEST_F(CrystalPacksTest, AnUnreachableStoreIsTriedUntilItAnswers) {
    Broadcast(GameEvents::SAVE_GAME);
    Relaunch();
    Sandbox().Store.Server.IsFailing = true;
    Ready();
    Wait(2 * IAPController::REINIT_DELAY + 1);
    PressPack();
    EXPECT_EQ(TextOf("CrystalPack_1/Submit"), "Buy");
    Tap("SomethingWentWrongPopUp/Submit");
    Tap("SettingsTab");
    Tap("SettingsPage/Restore");
    Tap("SomethingWentWrongIAPPopUp/Submit");

    Sandbox().Store.Server.IsFailing = false;
    EXPECT_TRUE(WaitUntil(IAPController::IsInitialized, IAPController::REINIT_DELAY + 1));
}

TEST_F(CrystalPacksTest, AShortfallBringsTheSmallestPackThatExceedsItOrElseTheLargest) {
    Model().SetHardValue(100);
    for (const auto& [price, offered] :
         {std::pair{150, "+200"}, {700, "+1500"}, {50000, "+12000"}, {699, "+600"}}) {
        Broadcast(ShopEvents::OPEN_BUY_CRYSTALS_POPUP, price);
        ASSERT_TRUE(SeesSoon("BuyMoreCrystalsPopup"));
        EXPECT_EQ(TextOf("MakeIAP/Amount"), offered);
    }
    Tap("MakeIAP");
    PayAndBeThanked();
    EXPECT_EQ(Model().HardValue(), 700);
    EXPECT_FALSE(Sees("BuyMoreCrystalsPopup"));
}

}  // namespace
