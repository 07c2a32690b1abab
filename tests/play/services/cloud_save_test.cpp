#include <algorithm>

#include "core/config/game_config.h"
#include "play/online_test.h"
#include "shell/localization/localization_manager.h"

namespace {

using CloudSaveTest = OnlineTest;

TEST_F(CloudSaveTest, TheOwnCopyIsKeptUpToDateWithoutAWordAndInAscii) {
    Sandbox().Social.Account.Name = "Zoë 小明";
    SignIn();
    Tap("SyncCompletePopup/Submit");
    Model().SetHardValue(777);
    WaitForNextCheck();
    EXPECT_FALSE(Model().IsPopupDisplayed);
    EXPECT_EQ(CloudCopy().HardValue, 777);
    EXPECT_EQ(CloudCopy().FacebookUserName, "Zoë 小明");
    EXPECT_TRUE(std::ranges::all_of(CloudBytes(), [](unsigned char byte) { return byte < 0x80; }));
}

TEST_F(CloudSaveTest, TwoDevicesMeetAConflictAndEitherSideCanWin) {
    const std::string firstDevice = Options.Host.DataDir;
    SignIn();
    Quit();

    const TemporaryFolder secondDevice;
    Options.Host.DataDir = secondDevice.Path();
    StartWith(SaveWith(4, 9));
    SignIn();
    EXPECT_EQ(TextOf("Local/Level"), "Level 40");
    EXPECT_EQ(TextOf("Cloud/Level"), "Level 20");
    Choose("Local");
    Tap("SyncCompletePopup/Submit");
    EXPECT_EQ(Model().CountActiveSlots(), 4);
    Quit();

    Options.Host.DataDir = firstDevice;
    Restart();
    const int launches = CloudCopy().NumAppLaunces;
    Choose("Cloud");
    EXPECT_TRUE(Sees("unit_prefab_12"));
    EXPECT_FALSE(Sees("unit_prefab_0"));
    EXPECT_EQ(Model().NumApplicationLaunches, launches + 1);

    Restart();  // a crash: the choice is in the save already
    EXPECT_EQ(Model().HardValue(), 450);
    EXPECT_EQ(Model().Slots[3].AnimalId, 12);
}

// A device that has taken the cloud's copy plays on from it: it is not asked again, even after a restart,
// and what it plays reaches the cloud, until another device writes there.
TEST_F(CloudSaveTest, ADeviceThatTookTheCloudsCopyKeepsItUntilAnotherDeviceWritesIt) {
    const std::string firstDevice = Options.Host.DataDir;
    SignIn();
    Tap("SyncCompletePopup/Submit");
    Quit();

    const TemporaryFolder secondDevice;
    Options.Host.DataDir = secondDevice.Path();
    Kill();
    Start();
    DismissPopups();
    SignIn();
    Choose("Cloud");
    Ready();
    DismissPopups();
    EXPECT_EQ(Model().CountActiveSlots(), 2);

    for (const double hardValue : {610.0, 620.0}) {
        Model().SetHardValue(hardValue);
        WaitForNextCheck();
        EXPECT_FALSE(Sees("LocalOrCloudPopup"));
        EXPECT_EQ(CloudCopy().HardValue, hardValue);
    }
    Tap("ShopButton");
    Tap("SettingsTab");
    Tap("SyncProgress");
    Tap("SyncCompletePopup/Submit");
    Tap("ShopView/Close");
    Quit();
    Restart();
    Model().SetHardValue(630);
    WaitForNextCheck();
    EXPECT_FALSE(Sees("LocalOrCloudPopup"));
    EXPECT_EQ(CloudCopy().HardValue, 630);
    Quit();

    Options.Host.DataDir = firstDevice;
    Restart();
    ASSERT_TRUE(SeesSoon("LocalOrCloudPopup")) << "the first device's copy is older now";
    Choose("Local");
    Tap("SyncCompletePopup/Submit");
    Quit();

    Options.Host.DataDir = secondDevice.Path();
    Restart();
    EXPECT_TRUE(SeesSoon("LocalOrCloudPopup"));
}

// A cloud copy of an older version knows no language.
TEST_F(CloudSaveTest, ACopyWithoutALanguageIsTakenInTheOneChosenHere) {
    Localization::LocalizationManager::Instance().SetCurrentLocalization(Localization::Language::German);
    Quit();
    Restart();
    DismissPopups();
    std::string copy = Json::Write(SaveWith(5));
    const std::size_t locale = copy.find("\"Locale\":");
    ASSERT_NE(locale, std::string::npos);
    copy.erase(locale, copy.find(',', locale) + 1 - locale);
    PutInCloud(copy);
    SignIn();
    Choose("Cloud");
    Ready();
    DismissPopups();
    EXPECT_EQ(Model().CountActiveSlots(), 5);
    EXPECT_EQ(Localization::LocalizationManager::Instance().CurrentLocalization(),
              Localization::Language::German);
}

TEST_F(CloudSaveTest, AFailedLookUpIsNoReasonToUploadAndAClosedQuestionComesBack) {
    const std::string copy = Json::Write(SaveWith(5));
    PutInCloud(copy);
    Logged.ExpectError("Looking for the cloud save failed");
    Sandbox().CloudStorage.Server.IsFailing = true;
    SignIn();
    EXPECT_FALSE(Model().IsPopupDisplayed);

    Sandbox().CloudStorage.Server.IsFailing = false;
    WaitForNextCheck();
    ASSERT_TRUE(SeesSoon("LocalOrCloudPopup"));
    Tap(Vec2{5, 360});
    Tap("LocalOrCloudPopup/Close");
    WaitForNextCheck();
    EXPECT_TRUE(SeesSoon("LocalOrCloudPopup"));
    EXPECT_EQ(CloudBytes(), copy);
}

TEST_F(CloudSaveTest, AnUnreadableOversizedOrNewerCopyChangesNothing) {
    GameState newer = SaveWith(5);
    newer.SaveVersion = GameConfig::SAVE_VERSION + 1;
    const std::string oversized =
        Json::Write(SaveWith(5)) + std::string(CloudController::MAX_ALLOWED_SIZE, ' ');
    Logged.ExpectError("Loading game state from the cloud failed!");
    Logged.ExpectError("larger than allowed");

    for (const std::string& copy :
         {std::string("{\"Slots\":"), std::string(), oversized, Json::Write(newer)}) {
        PutInCloud(copy);
        SignIn();
        const bool isNewer = copy == Json::Write(newer);
        ASSERT_EQ(Sees("LocalOrCloudPopup"), isNewer);
        if (isNewer) Choose("Cloud");
        EXPECT_EQ(SeesSoon("SomethingWentWrongPopUp", 0.5), isNewer);
        EXPECT_EQ(Model().CountActiveSlots(), 2);
        EXPECT_TRUE(CloudBytes() == copy);
        Broadcast(GameEvents::LOGOUT_FACEBOOK);
    }
}

TEST_F(CloudSaveTest, OneAccountsCopyNeverDecidesForTheNext) {
    PutInCloud(Json::Write(SaveWith(5)));
    SignIn();
    Tap("LocalOrCloudPopup/Close");
    Sandbox().CloudStorage.Server.Delay = 10;
    WaitForNextCheck();  // its download is still under way
    Broadcast(GameEvents::LOGOUT_FACEBOOK);

    Sandbox().CloudStorage.Server.Delay = 0.25F;
    Sandbox().Social.Account.Id = "second-player";
    SignIn();
    Tap("SyncCompletePopup/Submit");
    EXPECT_TRUE(FileExists(CloudPath("second-player")));
    EXPECT_FALSE(SeesSoon("LocalOrCloudPopup", 15));
    EXPECT_EQ(Model().CloudGameState->PlayerLevel, 20U);
    EXPECT_EQ(CloudCopy().PlayerLevel, 50U);
}

TEST_F(CloudSaveTest, AnUploadThatFailsOrIsLoggedOutOfLeavesNoOverlay) {
    SignIn();
    Tap("SyncCompletePopup/Submit");
    Logged.ExpectError("Uploading the save failed");
    Sandbox().CloudStorage.Server.IsFailing = true;
    Broadcast(GameEvents::SAVE_TO_CLOUD);
    EXPECT_TRUE(SeesSoon("SyncInProgressPopup"));
    Tap("SomethingWentWrongPopUp/Submit");

    Broadcast(GameEvents::SAVE_TO_CLOUD);
    Frame();
    Broadcast(GameEvents::LOGOUT_FACEBOOK);
    Wait(1);
    EXPECT_FALSE(Model().IsPopupDisplayed || Sees("HoldOnMessage"));
}

}  // namespace
