#include "features/friends/invite_friends_button_view.h"

#include "core/model/game_model.h"
#include "engine/scene/game_object.h"

bool InviteFriendsButtonView::isWanted() const {
    const GameModel& model = Model();
    return model.CurrentTutorialStep >= TutorialSteps::Get700Coins && model.IsUIActive &&
           !model.IsEditModeActive && !model.IsShortTermBonusActive && !model.IsPopupDisplayed &&
           !model.IsShopActive;
}

void InviteFriendsButtonView::OnUpdate(float deltaTime) {
    ImgFBLoginReward->SetActive(!Model().IsFacebookLoginRewarded && !Model().IsFacebookLoggedIn);
    SlidingView::OnUpdate(deltaTime);
}
