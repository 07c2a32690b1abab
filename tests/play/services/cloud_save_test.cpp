#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

#include "core/config/game_config.h"
#include "core/utility.h"
#include "platform/files/temporary_folder.h"
#include "platform/system/device.h"
#include "play/online_test.h"
#include "shell/localization/localization_manager.h"
#include "shell/main_view/game_view.h"

namespace {

using CloudSaveTest = OnlineTest;

TEST_F(CloudSaveTest, TheOwnCopyIsKeptUpToDateWithoutAWordAndInAscii) {
    Sandbox().Social.Account.Name = "Zoë 小明";
    SignInAndUpload();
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
    SignInAndUpload();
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
        ASSERT_EQ(Sees("CloudSaveUnreadablePopup"), !isNewer);
        Tap(isNewer ? "LocalOrCloudPopup/Cloud/Choose" : "CloudSaveUnreadablePopup/Close");
        if (isNewer) Tap("SyncConfirmCloudPopup/Submit");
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
    SignInAndUpload();
    EXPECT_TRUE(FileExists(CloudPath("second-player")));
    EXPECT_FALSE(SeesSoon("LocalOrCloudPopup", 15));
    EXPECT_EQ(Model().CloudGameState->PlayerLevel, 20U);
    EXPECT_EQ(CloudCopy().PlayerLevel, 50U);
}

TEST_F(CloudSaveTest, AnUploadThatFailsOrIsLoggedOutOfLeavesNoOverlay) {
    SignInAndUpload();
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

// What a device played after its last check is in the cloud once it is put away or closed, so that the
// next device takes it over whole, and the device itself goes on without a question.
TEST_F(CloudSaveTest, PlaySinceTheLastCheckReachesTheCloudAsTheGameIsPutAwayOrClosed) {
    SignInAndUpload();
    Model().SetHardValue(701);
    Wait(120);
    Away(30);
    EXPECT_EQ(CloudCopy().HardValue, 701);

    Model().SetHardValue(702);
    Wait(1);
    Quit();
    Kill();  // the stand-in writes on a thread of its own, which this waits for
    EXPECT_EQ(CloudCopy().HardValue, 702);
    Restart();
    EXPECT_FALSE(SeesSoon("LocalOrCloudPopup", 10));
    Model().SetHardValue(703);
    WaitForNextCheck();
    EXPECT_EQ(CloudCopy().HardValue, 703);
}

// Which copy a device took is on disk as soon as the game that it makes is: a kill right after, or a quit
// before the first upload, does not make it ask again.
TEST_F(CloudSaveTest, ADeviceRemembersTheCopyThatItTookAcrossAKillOrAQuitOffline) {
    for (const bool isOffline : {false, true}) {
        SCOPED_TRACE(isOffline ? "taken offline and quit" : "killed");
        PutInCloud(Json::Write(SaveWith(5)));
        SignIn();
        ASSERT_TRUE(Sees("LocalOrCloudPopup"));
        if (isOffline) Network(false);
        TakeCloudCopy();
        Model().SetHardValue(801);
        if (isOffline) {
            Wait(30);
            Quit();
            Network(true);
        }
        Restart();
        EXPECT_EQ(Model().CountActiveSlots(), 5);
        EXPECT_FALSE(SeesSoon("LocalOrCloudPopup", 10));
        EXPECT_EQ(CloudCopy().DeviceID, Engine().Host().Device.Identifier());
        EXPECT_EQ(CloudCopy().HardValue, isOffline ? 801 : 500);
        Broadcast(GameEvents::LOGOUT_FACEBOOK);
        StartWith(SaveWith(2));
    }
}

// The button reads the cloud afresh. Another device's copy, written since this one looked, is asked about as
// it is now, and no upload replaces it unasked.
TEST_F(CloudSaveTest, SyncProgressAsksAboutTheCopyThatTheCloudHoldsNow) {
    SignInAndUpload();
    for (const int slots : {5, 7}) {
        const std::string other = Json::Write(SaveWith(slots));
        PutInCloud(other);
        PressSyncProgress();
        ASSERT_TRUE(SeesSoon("LocalOrCloudPopup"));
        EXPECT_EQ(TextOf("Cloud/Level"), fmt::format("Level {}", 10 * slots));
        EXPECT_EQ(CloudBytes(), other);
        Tap("LocalOrCloudPopup/Close");
        Tap("ShopView/Close");
    }
    PressSyncProgress();
    Choose("Local");
    Tap("SyncCompletePopup/Submit");
    EXPECT_EQ(CloudCopy().MostSlotsUnlocked, 2);
}

// Put away just after another device wrote, this one's upload is refused and the copy there is asked about.
TEST_F(CloudSaveTest, AnUploadRefusedForAnotherDevicesCopyAsksAboutThatCopy) {
    SignInAndUpload();
    const std::string other = Json::Write(SaveWith(6));
    PutInCloud(other);
    Away(10);
    ASSERT_TRUE(SeesSoon("LocalOrCloudPopup"));
    EXPECT_EQ(TextOf("Cloud/Level"), "Level 60");
    EXPECT_EQ(CloudBytes(), other);
    Choose("Local");
    Tap("SyncCompletePopup/Submit");
    EXPECT_EQ(CloudCopy().MostSlotsUnlocked, 2);
}

// A copy that cannot be read is never judged by the one read before it, nor replaced but by the player, who
// hears of it from the first check that finds it, once a session, and whenever pressing sync.
TEST_F(CloudSaveTest, ACopyThatTurnsUnreadableIsToldOfAndLeftAloneUntilThePlayerReplacesIt) {
    const std::string oversized =
        Json::Write(SaveWith(5)) + std::string(CloudController::MAX_ALLOWED_SIZE, ' ');
    Logged.ExpectError("Loading game state from the cloud failed!");
    Logged.ExpectError("larger than allowed");
    PutInCloud(Json::Write(SaveWith(5)));
    SignIn();
    TakeCloudCopy();
    bool isFirst = true;
    for (const std::string& damaged : {std::string("{\"Slots\":"), std::string("null"), std::string("[]"),
                                       Json::Write(SaveWith(5)).substr(0, 900), oversized}) {
        PutInCloud(damaged);
        WaitForNextCheck();
        EXPECT_EQ(SeesSoon("CloudSaveUnreadablePopup", 1), std::exchange(isFirst, false));
        if (Sees("CloudSaveUnreadablePopup")) Tap("CloudSaveUnreadablePopup/Close");
        Away(60);
        EXPECT_FALSE(SeesSoon("LocalOrCloudPopup", 1));
        EXPECT_TRUE(CloudBytes() == damaged);

        PressSyncProgress();
        ASSERT_TRUE(SeesSoon("CloudSaveUnreadablePopup"));
        EXPECT_FALSE(Sees("HoldOnMessage"));
        Tap("CloudSaveUnreadablePopup/Close");
        Tap("ShopView/Close");
    }
    Model().SetHardValue(901);
    PressSyncProgress();
    Tap("CloudSaveUnreadablePopup/Submit");
    Tap("SyncConfirmLocalPopup/Submit");
    Tap("SyncCompletePopup/Submit");
    EXPECT_EQ(CloudCopy().HardValue, 901);
    EXPECT_EQ(CloudCopy().MostSlotsUnlocked, 5);

    PutInCloud("null");
    Quit();
    Restart();  // a new session
    EXPECT_TRUE(SeesSoon("CloudSaveUnreadablePopup"));
}

// A press of sync while an upload is on its way ends with its outcome too.
TEST_F(CloudSaveTest, SyncPressedWhileAnUploadIsOnItsWayEndsWithItsOutcome) {
    SignInAndUpload();
    Sandbox().CloudStorage.Server.Delay = 8;  // past the hourglass
    Model().SetHardValue(555);
    Away(5);
    PressSyncProgress();
    EXPECT_TRUE(SeesSoon("SyncCompletePopup", 40));
    EXPECT_EQ(CloudCopy().HardValue, 555);
}

// A copy that is gone from the cloud is put back. Only the player who pressed sign-in or sync sees it saved;
// a check, even the first of a start, says nothing.
TEST_F(CloudSaveTest, ACopyGoneFromTheCloudIsPutBackWithAWordOnlyForAPress) {
    SignInAndUpload();
    for (const std::string way : {"check", "start", "press"}) {
        SCOPED_TRACE(way);
        Model().SetHardValue(way.size());
        if (way == "start") {
            Quit();
            Kill();
        }
        ASSERT_EQ(std::remove(CloudPath().c_str()), 0);
        if (way == "start") Restart();
        if (way == "press") PressSyncProgress();
        if (way == "check") WaitForNextCheck();
        EXPECT_EQ(SeesSoon("SyncCompletePopup", 10), way == "press");
        EXPECT_FALSE(Sees("SyncInProgressPopup") || Sees("HoldOnMessage"));
        EXPECT_EQ(CloudCopy().HardValue, way.size());
        GameView::View().RemoveAllPopups();
        if (way == "press") Tap("ShopView/Close");
    }
}

// A device whose game came from its backup, or was begun anew because no save could be read, may have lost
// play that the cloud's copy, though this device wrote it, holds: it is asked, with both sides shown, even
// after a restart and once it has played for longer. Its answer gives it back its line.
TEST_F(CloudSaveTest, ADeviceThatLostItsSaveIsAskedAboutItsOwnCopy) {
    Logged.ExpectError("Game state file was corrupted");
    Logged.ExpectError("Game state backup file was corrupted");
    Logged.ExpectError("game342.state: ");
    Logged.ExpectError("game_backup.state: ");
    Logged.ExpectError("The server could not be reached.");
    for (const bool isBackupLost : {false, true}) {
        SCOPED_TRACE(isBackupLost ? "begun anew" : "from the backup");
        const TemporaryFolder device;
        Options.Host.DataDir = device.Path();
        StartWith(SaveWith(2));  // the backup too
        SignInAndUpload();
        Model().SetHardValue(745);
        Away(30);
        Wait(1);
        ASSERT_EQ(CloudCopy().HardValue, 745);

        Network(false);
        Kill();
        ASSERT_TRUE(WriteFileAtomically(DataPath(GameStateManager::FILE_NAME), "damaged"));
        if (isBackupLost) {
            ASSERT_TRUE(WriteFileAtomically(DataPath(GameStateManager::FILE_NAME_BACKUP), "?"));
        }
        Restart();
        DismissPopups();
        EXPECT_EQ(Model().HardValue() == 200, !isBackupLost);
        Wait(120);
        Quit();
        Restart();
        DismissPopups();
        Wait(120);
        ASSERT_GT(Model().TotalTimePlayed, CloudCopy().TotalTimePlayed);

        Network(true);
        ASSERT_TRUE(SeesSoon("LocalOrCloudPopup", 10));
        EXPECT_EQ(TextOf("Cloud/TimePlayed"), Utility::SecondsToString(CloudCopy().TotalTimePlayed));
        EXPECT_NE(TextOf("Local/TimePlayed"), TextOf("Cloud/TimePlayed"));
        EXPECT_EQ(CloudCopy().HardValue, 745);
        TakeCloudCopy();
        EXPECT_EQ(Model().HardValue(), 745);
        Model().SetHardValue(746);
        WaitForNextCheck();
        EXPECT_FALSE(Sees("LocalOrCloudPopup"));
        EXPECT_EQ(CloudCopy().HardValue, 746);
        Broadcast(GameEvents::LOGOUT_FACEBOOK);
        std::remove(CloudPath().c_str());
    }
}

// A copy's time is repaired as it is taken, and so it is judged: once taken, it is this device's to replace.
TEST_F(CloudSaveTest, ACopyPlayedForLongerThanTheLongestTimeIsReplacedOnceTaken) {
    GameState copy = SaveWith(5);
    copy.TotalTimePlayed = 2e9F;
    PutInCloud(Json::Write(copy));
    SignIn();
    TakeCloudCopy();
    Model().SetHardValue(333);
    for (int check = 0; check < 2; ++check) {
        WaitForNextCheck();
        EXPECT_FALSE(Sees("LocalOrCloudPopup"));
    }
    EXPECT_EQ(CloudCopy().HardValue, 333);
    EXPECT_LE(CloudCopy().TotalTimePlayed, 1.1e9F);
}

}  // namespace
