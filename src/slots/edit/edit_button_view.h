#pragma once

#include "shell/hud/sliding_view.h"

class GameModel;
class Switch;

// The HUD's edit button: when it is on screen, which way its switch stands, and the shine that draws the
// player's eye to it.
class EditButtonView : public SlidingView {
public:
    explicit EditButtonView(Switch& button) : SlidingView("EditBtnShowUp", "EditBtnExit"), _switch(button) {}

protected:
    bool isWanted() const override;
    void OnUpdate(float deltaTime) override;

private:
    Switch& _switch;
    float _timeSinceLastShine = 0;
};

// No popup, shop, prestige or short-term bonus is in the way of edit mode's buttons.
bool CanShowEditButtons(const GameModel& model);
