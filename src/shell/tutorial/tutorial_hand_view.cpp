/*
 * Keeps the hand on its target and plays its motions. PointAt sets the target and starts the
 * entry, whose end starts the row's own motion; from then on OnUpdate follows the target, and
 * hides the hand once the target is gone or inactive.
 */
#include "shell/tutorial/tutorial_hand_view.h"

#include "core/model/game_model.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/scene/game_object.h"

void TutorialHandView::PointAt(GameObject& target, const TutorialSettingsData& row) {
    // The target is searched for again and again, so without this the entry would restart at every
    // search.
    if (PointObject() == &target) return;
    _pointObject = &target;
    _handAnimation = row.HandAnimation;
    UseTouchDelay = row.HideHandOnTap;
    Object().SetActive(true);
    PlayShowUpAnimation();
    follow();
}

void TutorialHandView::Hide() {
    _pointObject = {};
    Object().SetActive(false);
}

void TutorialHandView::PlayShowUpAnimation() {
    _isScreenTouched = false;
    Motion->Play(SHOWUP_ANIMATION);
}

void TutorialHandView::PlayExitAnimation() {
    _isScreenTouched = true;
    Motion->Play(EXIT_ANIMATION);
}

void TutorialHandView::onShowUpAnimationComplete() {
    if (!_handAnimation.empty()) Motion->Play(_handAnimation);
}

void TutorialHandView::SetAnimationSpeed(float speed) const {
    Motion->Speed = speed;
}

void TutorialHandView::OnUpdate(float deltaTime) {
    if (!_pointObject || !_pointObject->IsActiveInHierarchy()) return Hide();
    follow();
    if (UseTouchDelay && !Model().IsFirstRun) makeWayForTouches(deltaTime);
}

// The hand lies below and to the right of its fingertip wherever there is room for that.
void TutorialHandView::follow() {
    GameObject& hand = Object();
    hand.SetScreenPosition(_pointObject->ScreenRect().Centre());
    // In a parent 1000 wide at zoom 1, room.X is 500 - 210 = 290, so a hand at X 300 is turned
    // over to the left.
    const Vec2 room = hand.Parent()->Size() / 2 - Vec2{REACH, REACH} * hand.Zoom;
    Mirror->Scale = {hand.Position.X > room.X ? -1.F : 1.F, hand.Position.Y < -room.Y ? -1.F : 1.F};
}

void TutorialHandView::makeWayForTouches(float deltaTime) {
    constexpr float MAX_SECONDS = 0.5F;
    if (Input::Get().FirstTouch()) {
        if (!_isScreenTouched) PlayExitAnimation();
        // Set to zero on each touched frame, so the half second runs from the release.
        _seconds = 0;
    } else if (_isScreenTouched) {
        _seconds += deltaTime;
        if (_seconds >= MAX_SECONDS) PlayShowUpAnimation();
    }
}
