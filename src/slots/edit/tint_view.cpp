/*
 * Starts a fade only in the frame where the model's edit flag differs from the state last shown.
 */
#include "slots/edit/tint_view.h"

#include "core/model/game_model.h"
#include "engine/motion/tweener.h"
#include "engine/scene/game_object.h"

void TintView::OnCreate() {
    Object().Alpha = 0;
}

void TintView::OnUpdate(float /*deltaTime*/) {
    constexpr float FADE_IN_TIME = 0.25F;
    constexpr float FADE_OUT_TIME = 0.15F;
    if (_isVisible == Model().IsEditModeActive) return;
    _isVisible = !_isVisible;
    // A fade still running would otherwise pull Alpha against the new one.
    Tweener::Cancel(Object());
    Tweener::Fade(Object(), _isVisible ? 1 : 0, _isVisible ? FADE_IN_TIME : FADE_OUT_TIME);
}
