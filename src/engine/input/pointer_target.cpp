/*
 * Finds the target under a screen point by walking the object tree from the root, front to back.
 * Each object's placement is worked out from its parent's on the way down, and the first hit ends
 * the search.
 */
#include "engine/input/pointer_target.h"

#include "engine/engine.h"
#include "engine/graphics/graphic.h"
#include "engine/scene/stage.h"

namespace {

PointerTarget* hitTest(const GameObject& object, const Placement& parent, Vec2 point) {
    // An inactive or fully transparent object hides its whole subtree from touches.
    if (!object.IsActive() || object.Alpha * object.Pose.Alpha <= 0) return nullptr;
    const GameObject::Children& children = object.GetChildren();
    if (children.empty() && !object.GetPointerTarget()) return nullptr;

    const Placement place = object.PlaceIn(parent);
    // A flat transform has no inverse to bring the point into the object's own space.
    if (place.ToScreen.IsFlat()) return nullptr;
    const bool inside = place.Box.Contains(place.ToScreen.Invert(point));
    // Without clipping, children that stick out of their parent can still be hit.
    if (object.ClipsChildren && !inside) return nullptr;
    // Later children are tried first, and all of them before the object itself. An object without
    // a target yields null, so the search goes on behind it.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (PointerTarget* hit = hitTest(**child, place, point)) return hit;
    }
    const Graphic* graphic = object.GetGraphic();
    return inside && (!graphic || graphic->IsRaycastLocationValid()) ? object.GetPointerTarget() : nullptr;
}

}  // namespace

PointerTarget* PointerTarget::At(Vec2 screenPoint) {
    Stage& stage = Engine::Get().Tree();
    return hitTest(stage.Root(), stage.Screen(), screenPoint);
}

void PointerTarget::OnCreate() {
    // hitTest reads the target from the object, so it has to be registered there.
    Object()._pointerTarget = this;
}
