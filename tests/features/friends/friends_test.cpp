/*
 * Drives the invitation popup against a sandboxed social network whose answers, failures and
 * delays the tests choose. Invited friends are counted in the model, the income bonus follows from
 * that count, and an ad doubles the bonus for a day.
 */
#include <gmock/gmock.h>

#include "play/online_test.h"

namespace {

class FriendsTest : public OnlineTest {
protected:
    void OpenInvitations() {
        SignInAndUpload();
        // With Ask the friend picker waits for taps, so a test can choose friends by name. Tests
        // that need no picker replace the choice afterwards.
        Sandbox().Social.Choice = PlayerChoice::Ask;
        Tap("InviteFriendsButton");
    }
};

TEST_F(FriendsTest, TheButtonWaitsForTheTutorial) {
    Model().CurrentTutorialStep = TutorialSteps::GetUnit1;
    Wait(1);
    EXPECT_FALSE(CanTap("InviteFriendsButton"));
    Model().CurrentTutorialStep = TutorialSteps::Get700Coins;
    Wait(1);
    EXPECT_TRUE(CanTap("InviteFriendsButton"));
}

TEST_F(FriendsTest, InvitedFriendsRaiseTheIncomeAndAnAdDoublesThatForADay) {
    OpenInvitations();
    Tap("InviteFriendsPopup/Submit");
    for (const char* name : {"Friend1", "Friend2", "Friend4", "FriendPicker/Confirm"}) Tap(name);
    Wait(1);
    EXPECT_EQ(TextOf("InviteFriendsPopup/Invited"), "3");
    // Three friends at 2% each make 6%, and the ad below turns that into 12%.
    EXPECT_EQ(TextOf("InviteFriendsPopup/Bonus"), "6%");
    EXPECT_DOUBLE_EQ(Model().FriendsBoost(), 0.06);

    Tap("InviteFriendsPopup/WatchAd");
    ASSERT_TRUE(SeesSoon("InviteFriendsPopup/Doubled", 10));
    EXPECT_FALSE(Sees("InviteFriendsPopup/WatchAd"));
    EXPECT_EQ(TextOf("InviteFriendsPopup/Bonus"), "12%");
    Wait(61);
    // After 61 seconds a day has less than 23h:59m left, so the timer reads 23h:58m.
    EXPECT_THAT(TextOf("InviteFriendsPopup/Doubled"), testing::HasSubstr("23h:58m"));

    // Moves the elapsed time to its limit instead of waiting out the day.
    Model().FriendsBoostModifierCurrentTime = GameRules::FriendsBoostModifierMaxTime;
    EXPECT_TRUE(SeesSoon("InviteFriendsPopup/WatchAd"));
    EXPECT_EQ(TextOf("InviteFriendsPopup/Bonus"), "6%");
}

TEST_F(FriendsTest, ACancelledOrFailedInvitationCountsNobody) {
    OpenInvitations();
    Logged.ExpectError("Inviting friends failed");
    Sandbox().Social.Server.IsFailing = true;
    for (const PlayerChoice choice : {PlayerChoice::Cancel, PlayerChoice::Accept}) {
        Sandbox().Social.Choice = choice;
        Tap("InviteFriendsPopup/Submit");
        Wait(1);
        EXPECT_EQ(TextOf("InviteFriendsPopup/Invited"), "0");
    }
}

// The answer would be about a player who has gone, and the social network no longer knows who asked.
TEST_F(FriendsTest, InvitationsOnTheirWayAtALogoutAreForgotten) {
    OpenInvitations();
    Sandbox().Social.Choice = PlayerChoice::Accept;
    Sandbox().Social.Server.Delay = 3;
    Tap("InviteFriendsPopup/Submit");
    Broadcast(GameEvents::LOGOUT_FACEBOOK);
    // Outlasts the delay of 3 seconds, so the late answer has had its chance to be counted.
    Wait(4);
    EXPECT_EQ(Model().FriendsInvitedNum, 0);
}

}  // namespace
