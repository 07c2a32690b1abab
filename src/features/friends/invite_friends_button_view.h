#pragma once

#include "shell/hud/sliding_view.h"

// The HUD's way to the invitations. Its badge advertises the reward for connecting an account.
class InviteFriendsButtonView : public SlidingView {
public:
    GameObject* ImgFBLoginReward = nullptr;

protected:
    bool isWanted() const override;
    void OnUpdate(float deltaTime) override;
};
