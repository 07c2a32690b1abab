#include "play/online_test.h"
#include "services/sign_in/firebase_manager.h"

namespace {

using SignInTest = OnlineTest;

TEST_F(SignInTest, TheFirstLoginPaysOnceAndOutlastsARestart) {
    EXPECT_TRUE(SeesSoon("InviteFriendsButton/LoginReward"));
    Tap("InviteFriendsButton");
    EXPECT_TRUE(SeesSoon("FBConnectPopUp/FirstLoginReward"));
    Tap("FBConnectPopUp/Submit");
    Tap("TestSignIn/Confirm");
    Tap("SyncCompletePopup/Submit");
    EXPECT_FALSE(Sees("InviteFriendsButton/LoginReward"));
    EXPECT_EQ(State().FacebookUserName, "Robin Tester");

    Away(10);
    Quit();
    Restart();
    EXPECT_TRUE(Model().IsFacebookLoggedIn);
    EXPECT_TRUE(WaitUntil([this] { return Model().CloudGameState != nullptr; }));
    // A game here starts with 200 crystals, as the failed login below shows, so 250 is one reward
    // of 50. A second reward paid at the restart would make it 300.
    EXPECT_EQ(Model().HardValue(), 250);
    // The log must hold neither the account's id nor its name, and the first name alone catches a
    // name logged in part.
    for (const char* secret : {"test-player", "Robin", "example.invalid"})
        EXPECT_FALSE(Logged.Contains(secret));
}

TEST_F(SignInTest, ACancelledOrFailedLoginChangesNothing) {
    Sandbox().Social.Choice = PlayerChoice::Cancel;
    Broadcast(GameEvents::LOGIN_FACEBOOK);
    Wait(1);
    Logged.ExpectError("Error while logging");
    Sandbox().Social.Server.IsFailing = true;
    SignIn();
    EXPECT_FALSE(Model().IsFacebookLoggedIn);
    EXPECT_EQ(Model().HardValue(), 200);
}

// The sign-in could only fail, so it is not tried, and the player hears why.
TEST_F(SignInTest, OfflineTheSignInSaysThatThereIsNoConnection) {
    Network(false);
    Tap("InviteFriendsButton");
    Tap("FBConnectPopUp/Submit");
    EXPECT_TRUE(SeesSoon("NoInternetPopUp"));
    EXPECT_FALSE(Sees("TestSignIn") || Sees("FBConnectPopUp"));
    Tap("NoInternetPopUp/Submit");
    EXPECT_FALSE(Model().IsFacebookLoggedIn);

    Network(true);
    Wait(2);
    DismissPopups();  // the offers that wait for the network
    Tap("InviteFriendsButton");
    Tap("FBConnectPopUp/Submit");
    EXPECT_TRUE(SeesSoon("TestSignIn"));
}

TEST_F(SignInTest, TheSettingsSignInUploadAndLogOut) {
    Tap("ShopButton");
    Tap("SettingsTab");
    Tap("SyncProgress");
    Tap("FBConnectPopUp/Submit");
    Tap("TestSignIn/Confirm");
    Tap("SyncCompletePopup/Submit");
    ASSERT_TRUE(SeesSoon("UserId"));
    EXPECT_EQ(TextOf("UserId"), "ID: test-player");

    // The new value gets no further than this device until the press of sync uploads it.
    Model().SetHardValue(999);
    Tap("SyncProgress");
    Tap("SyncCompletePopup/Submit");
    EXPECT_EQ(CloudCopy().HardValue, 999);

    Away(1);  // asks for the profile again, and the answer comes too late
    Logged.ExpectError("SignInWithCredentialAsync was canceled.");
    Tap("Logout");
    Wait(1);
    EXPECT_FALSE(Sees("Logout") || Sees("UserId"));
    EXPECT_EQ(State().FacebookUserEmail, "");
}

TEST_F(SignInTest, ADeviceThatStartsOfflineJoinsTheCloudOnceTheNetworkIsBack) {
    SignInAndUpload();
    Network(false);
    Quit();
    Logged.ExpectError("SignInWithCredentialAsync encountered an error");
    Logged.ExpectError("The server could not be reached.");  // and the profile with it
    Restart();
    DismissPopups();
    Wait(5);
    // The login flag outlives a start without network, while Firebase has no session yet, so the
    // two are checked apart.
    EXPECT_TRUE(Model().IsFacebookLoggedIn);
    EXPECT_FALSE(FirebaseManager::Instance().SignedIn());

    Model().SetHardValue(777);
    Network(true);
    Wait(2);
    EXPECT_TRUE(FirebaseManager::Instance().SignedIn());
    // The cloud still holds the copy that this device uploaded itself, so the check sends the 777
    // earned offline without asking the player.
    WaitForNextCheck();
    EXPECT_FALSE(Model().IsPopupDisplayed);
    EXPECT_EQ(CloudCopy().HardValue, 777);
    EXPECT_EQ(CloudCopy().FacebookUserName, "Robin Tester");
}

TEST_F(SignInTest, AUserIdCannotLeadOutOfTheSavesFolder) {
    Logged.ExpectError("cannot name a save file");
    Sandbox().Social.Account.Id = "../somebody";
    SignIn();
    // The sign-in itself succeeds. It is the path to the save that stays empty, and so a save to
    // the cloud ends in the error popup.
    EXPECT_TRUE(FirebaseManager::Instance().SignedIn());
    EXPECT_EQ(FirebaseManager::Instance().StorageRef(), "");
    Broadcast(GameEvents::SAVE_TO_CLOUD);
    EXPECT_TRUE(SeesSoon("SomethingWentWrongPopUp"));
}

}  // namespace
