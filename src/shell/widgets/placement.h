#pragma once

#include <vector>

#include "engine/scene/game_object.h"

// Small components that place or size their object for the screen.

// Moves a piece of the canvas over an object of the world.
class UIButton : public Component {
public:
    explicit UIButton(GameObject& ingame) : IngameGO(&ingame) {}

    GameObject* IngameGO;

protected:
    void OnStart() override { Object().SetScreenPosition(IngameGO->ScreenPosition()); }
};

// Shrinks its object on screens that are more than one and a half times as high as wide.
class UIRatioScale : public Component {
protected:
    void OnCreate() override;
};

// Raises a backdrop on very wide screens, where the camera looks lower.
class BlurBGScaler : public Component {
protected:
    void OnStart() override;
};

// Notes where the HUD's buttons stand, which is where an inset for a notched screen would start from.
class UIIPhoneXInsets : public Component {
public:
    static constexpr float IPHONE_X_EDIT_MODE_BTN_BTTN_INSET = 35;
    static constexpr float IPHONE_X_LANDSCAPE_RIGHT_INSET = 90;
    static constexpr float IPHONE_X_RESET_BTN_LANDSCAPE_LEFT_INSET = 60;
    static constexpr float IPHONE_X_LTB_BTN_LANDSCAPE_LEFT_INSET = 75;

    std::vector<GameObject*> Containers;
    std::vector<Vec2> Positions;

protected:
    void OnStart() override;
};
