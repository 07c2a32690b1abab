#pragma once

#include "core/model/game_model.h"
#include "shell/hud/sliding_view.h"

// The HUD button that offers the prestige, once there are animals enough to fill the limousine.
class ResetButtonView : public SlidingView {
public:
    ResetButtonView() : SlidingView("ResetBtnShowUp", "ResetBtnExit") {}

protected:
    bool isWanted() const override {
        return Model().NumActiveSlots >= GameRules::SLOTS_FOR_CAR && Model().IsUIActive && isScreenFree();
    }
};
