/*
 * Lets the invitations button appear from the Get700Coins tutorial step on, and at every update
 * shows its badge only while the player is neither logged in nor already rewarded.
 */
#include "features/friends/invite_friends_button_view.h"

#include "core/model/game_model.h"
#include "engine/scene/game_object.h"

bool InviteFriendsButtonView::isWanted() const {
    return Model().CurrentTutorialStep >= TutorialSteps::Get700Coins && Model().IsUIActive && isScreenFree();
}

void InviteFriendsButtonView::OnUpdate(float deltaTime) {
    ImgFBLoginReward->SetActive(!Model().IsFacebookLoginRewarded && !Model().IsFacebookLoggedIn);
    SlidingView::OnUpdate(deltaTime);
}
