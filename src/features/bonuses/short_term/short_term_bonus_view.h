#pragma once

#include "shell/hud/sliding_view.h"

class ValueText;

// The lollipop button, which is there while a candy rain can be had, and the banner that counts the seconds
// while one falls.
class ShortTermBonusView : public SlidingView {
public:
    ShortTermBonusView() : SlidingView("ShortTermShowUp", "ShortTermExit") {}

    GameObject* X2GO = nullptr;
    GameObject* X4GO = nullptr;
    GameObject* BannerGO = nullptr;
    ValueText* TimeCounter = nullptr;

protected:
    bool isWanted() const override;
    void OnUpdate(float deltaTime) override;
};
