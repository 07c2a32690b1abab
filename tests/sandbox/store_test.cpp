/*
 * Drives the sandbox store of a simulated device through purchases and compares what its listener
 * heard. The fixture is that listener: purchase results and failures add words to one shared list,
 * and heard() hands the list over and empties it, so an expectation covers only what came since
 * the last call. Requests are answered only as the device runs, so the tests decide how far a
 * purchase gets. A restart builds a new device over the same temporary folder, which is how
 * purchases outlast a start.
 */
#include <gmock/gmock.h>

#include "platform/files/files.h"
#include "platform/files/temporary_folder.h"
#include "platform/formats/json.h"
#include "platform/system/log_capture.h"
#include "sandbox/sandbox_device.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SandboxStoreTest : public testing::Test, public StoreListener {
protected:
    SandboxStoreTest() { restart(); }

    void OnInitialized() override {}
    void OnInitializeFailed(StoreInitializationFailure) override { _heard.push_back("not initialised"); }
    void OnPurchaseCompleted(const StoreProduct& product) override { _heard.push_back(product.Id); }
    void OnPurchaseFailed(const StoreProduct&, PurchaseFailure reason) override {
        _heard.emplace_back(NameOf(reason));
    }

    SandboxStore& store() { return _device->Box.Store; }

    // emplace destroys the old device before it builds the new one, so switches set on the store,
    // such as DeclinesPayments, do not last beyond this call. Reachability is set before
    // initialize(), because an offline store reports a failed initialisation.
    void restart(bool isOnline = true) {
        _device.emplace(_folder.Path());
        _device->Machine.SetNetworkReachable(isOnline);
        initialize();
    }

    void initialize() {
        StoreConfiguration configuration;
        configuration.AddProduct("pack", ProductType::Consumable);
        configuration.AddProduct("jukebox", ProductType::NonConsumable);
        configuration.AddProduct("club", ProductType::Subscription);
        // Configured like the others, yet buying it ends in ProductUnavailable, which the failure
        // test needs.
        configuration.AddProduct("unlisted", ProductType::Consumable);
        store().Initialize(configuration, *this);
        _device->Run();
    }

    void buy(const std::string& id, bool confirms = true) {
        store().InitiatePurchase(id);
        _device->Run();
        // A purchase refused early opens no dialog, so there may be nothing to answer. The run
        // after the answer is what brings the result to the listener.
        if (!_device->Dialogs.Open.empty()) _device->Dialogs.Answer(confirms);
        _device->Run();
    }

    // Needs an initialised store that knows the id, as FindProduct gives null otherwise.
    void confirm(const std::string& id) { store().ConfirmPurchase(*store().FindProduct(id)); }
    std::vector<std::string> heard() { return std::exchange(_heard, {}); }

    TemporaryFolder _folder;
    std::optional<SandboxDevice> _device;
    std::vector<std::string> _heard;
};

TEST_F(SandboxStoreTest, APurchaseComesWithItsPriceAndANestedReceipt) {
    buy("pack");
    ASSERT_THAT(heard(), ElementsAre("pack"));

    const StoreProduct& pack = *store().FindProduct("pack");
    EXPECT_EQ(pack.LocalizedPriceText, "$1.50");
    const Value receipt = Json::Parse(pack.Receipt);
    const Value payload = Json::Parse(receipt["Payload"].AsText());
    EXPECT_EQ(receipt["TransactionID"].AsText(), pack.TransactionId);
    EXPECT_THAT(payload["Json"].AsText(), testing::HasSubstr("pack"));
    EXPECT_NE(payload["Signature"].AsText(), "");
}

TEST_F(SandboxStoreTest, APaidPurchaseIsDeliveredAtEveryStartUntilItIsConfirmed) {
    store().InitiatePurchase("pack");
    _device->Run();
    _device->Dialogs.Answer(true);
    // The dialog is answered but the device has not run since, so the purchase is paid and not yet
    // delivered.
    ASSERT_THAT(heard(), IsEmpty());

    restart();
    restart();
    // Each of the two starts delivers the unconfirmed pack once, hence two entries.
    ASSERT_THAT(heard(), ElementsAre("pack", "pack"));
    const std::string firstTransaction = store().FindProduct("pack")->TransactionId;

    confirm("pack");
    restart();
    EXPECT_THAT(heard(), IsEmpty());
    buy("pack");
    EXPECT_THAT(heard(), ElementsAre("pack"));
    EXPECT_NE(store().FindProduct("pack")->TransactionId, firstTransaction);
}

TEST_F(SandboxStoreTest, WhatLastsIsRestoredAndCannotBeBoughtTwice) {
    for (const char* id : {"pack", "jukebox", "club"}) {
        buy(id);
        confirm(id);
    }
    heard();
    restart();

    store().RestoreTransactions([&](bool succeeded) { _heard.push_back(succeeded ? "restored" : "failed"); });
    _device->Run();
    buy("jukebox");
    // The confirmed consumable is not restored. What is restored comes through
    // OnPurchaseCompleted, ahead of the final callback.
    EXPECT_THAT(heard(), ElementsAre("jukebox", "club", "restored", "DuplicateTransaction"));
}

TEST_F(SandboxStoreTest, AFailedPurchaseSaysWhyAndLeavesNothingBehind) {
    buy("pack", false);
    buy("unlisted");
    {
        const LogCapture log;
        // Makes each file step fail while this block lasts, so the purchase cannot be recorded and
        // is refused.
        const FileFaults fullDisk([](FileStep, const std::string&) { return true; });
        buy("pack");
    }
    store().DeclinesPayments = true;
    buy("pack");
    // Payments are still declined here, but being offline is the reason that gets reported.
    _device->Machine.SetNetworkReachable(false);
    buy("pack");
    restart();
    EXPECT_THAT(heard(), ElementsAre("UserCancelled", "ProductUnavailable", "PurchasingUnavailable",
                                     "PaymentDeclined", "PurchasingUnavailable"));
}

TEST_F(SandboxStoreTest, ADeferredPurchaseHoldsOffOthersAndThenCompletes) {
    store().ApprovalDelay = 5;
    store().SetDeferredListener([&](const StoreProduct&) { _heard.push_back("deferred"); });
    buy("pack");
    buy("club");
    // The pack was still awaiting approval when the club was asked for. Five more seconds complete
    // it.
    _device->Run(5);
    EXPECT_THAT(heard(), ElementsAre("deferred", "ExistingPurchasePending", "pack"));
}

TEST_F(SandboxStoreTest, StartsOnceOnlineEvenWithADamagedLedger) {
    const LogCapture log;
    // Cut off in the middle of the JSON. It is written through the current device and met by the
    // next one, which opens the same folder.
    _device->Data.Write(StoreLedger::FILE_NAME, "{\"Purchases\": 7");
    restart(false);
    EXPECT_EQ(store().FindProduct("pack"), nullptr);

    _device->Machine.SetNetworkReachable(true);
    initialize();
    buy("pack");
    EXPECT_THAT(heard(), ElementsAre("not initialised", "pack"));
    EXPECT_TRUE(_device->Data.Exists("test_store.json.unreadable"));
}

}  // namespace
