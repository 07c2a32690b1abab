#pragma once

#include <string>
#include <string_view>

#include "core/game.h"

class Animator;
struct TutorialSettingsData;

// The hand that shows what to touch. Its object's pivot is the fingertip. It follows its target instead of
// being its child, so that it is never clipped, covered or destroyed with it.
class TutorialHandView : public ViewBase<Game> {
public:
    static constexpr std::string_view SHOWUP_ANIMATION = "ShowUp";
    static constexpr std::string_view EXIT_ANIMATION = "Exit";

    // How far the hand reaches from its fingertip.
    static constexpr float REACH = 210;

    // Shows up on a new target, and stays as it is on the one it has.
    void PointAt(GameObject& target, const TutorialSettingsData& row);
    void Hide();

    GameObject* PointObject() const { return _pointObject.Get(); }

    void PlayShowUpAnimation();
    void PlayExitAnimation();
    void onShowUpAnimationComplete();
    void SetAnimationSpeed(float speed) const;

    // Whether it makes way while the screen is touched.
    bool UseTouchDelay = true;

    Animator* Motion = nullptr;
    GameObject* Mirror = nullptr;  // turned over near the screen's edges

protected:
    void OnUpdate(float deltaTime) override;

private:
    void follow();
    void makeWayForTouches(float deltaTime);

    Handle<GameObject> _pointObject;
    std::string _handAnimation;
    bool _isScreenTouched = false;
    float _seconds = 0;  // since the last touch
};
