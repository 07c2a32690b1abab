/*
 * Compares the wish with the remembered state and plays an animation only when they differ, so a
 * slide under way is not restarted every frame.
 */
#include "shell/hud/sliding_view.h"

#include "core/model/game_model.h"
#include "engine/motion/animator.h"
#include "engine/scene/game_object.h"

void SlidingView::Show() {
    _isDisplayed = true;
    animator().Play(_showState);
}

void SlidingView::Hide() {
    _isDisplayed = false;
    animator().Play(_exitState);
}

bool SlidingView::isScreenFree() {
    return Model().IsScreenFree();
}

Animator& SlidingView::animator() const {
    return *Object().Get<Animator>();
}

void SlidingView::OnEnable() {
    // Skipping to the end leaves no exit slide to be seen.
    Hide();
    animator().SkipToEnd();
}

void SlidingView::OnUpdate(float /*deltaTime*/) {
    if (isWanted() == _isDisplayed) return;
    _isDisplayed ? Hide() : Show();
}
