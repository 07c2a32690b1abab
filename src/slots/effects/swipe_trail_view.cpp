/*
 * Follows whichever touch has this index in the input's list, and stops the sparkles when there is
 * none or it is over.
 */
#include "slots/effects/swipe_trail_view.h"

#include "engine/input/input.h"
#include "engine/motion/particle_system.h"

void SwipeTrailView::OnUpdate(float /*deltaTime*/) {
    const std::span<const Touch> touches = Input::Get().Touches();
    if (_touchIndex >= touches.size() || touches[_touchIndex].IsOver()) return _trail.Stop();

    const Touch& touch = touches[_touchIndex];
    Object().SetScreenPosition(touch.Position);
    // Restarts a stopped trail even if the Began frame went by unseen.
    const bool resumes = touch.State == Touch::Phase::Moved && !_trail.IsEmitting();
    if (touch.State == Touch::Phase::Began || resumes) _trail.Play();
}
