/*
 * Shows the world by zooming and shifting its root object: the camera keeps only a size and a
 * position, and both setters push them onto that object through Apply. Picking walks the same tree
 * from front to back and tests colliders in their own local space.
 */
#include "engine/scene/camera.h"

#include "engine/engine.h"
#include "engine/graphics/painter.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"

namespace {

// Later children are drawn on top, and children over their parent, so the last child is tried
// first and the object's own collider last.
Collider* pickCollider(const GameObject& object, Vec2 screenPoint) {
    if (!object.IsActive()) return nullptr;
    const GameObject::Children& children = object.GetChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Collider* hit = pickCollider(**child, screenPoint)) return hit;
    }
    auto* collider = object.Get<Collider>();
    return collider && collider->IsSolid && collider->Contains(screenPoint) ? collider : nullptr;
}

}  // namespace

bool Collider::Contains(Vec2 screenPoint) const {
    const Placement place = Object().Place();
    // Without this, the inverse or the division by width and height below could have no answer.
    if (place.ToScreen.IsFlat() || place.Box.IsEmpty()) return false;
    const Vec2 point = place.ToScreen.Invert(screenPoint);
    if (_shape == Shape::Box) return place.Box.Contains(point);
    const Vec2 offset = point - place.Box.Centre();
    // In a 200 by 100 box the offset (60, 30) becomes (0.3, 0.3), about 0.42 long, and hits.
    return Vec2{offset.X / place.Box.Width(), offset.Y / place.Box.Height()}.Length() <= 0.5F;
}

bool Collider::IsUnderPointer() const {
    const Touch* touch = Input::Get().FirstTouch();
    return touch && Engine::Get().Camera().Pick(touch->Position) == this;
}

void Camera::SetOrthographicSize(float size) {
    _size = size;
    Apply();
}

void Camera::SetPosition(Vec2 position) {
    _position = position;
    Apply();
}

float Camera::Aspect() const {
    const PixelSize screen = Engine::Get().ScreenSize();
    return static_cast<float>(screen.Width) / static_cast<float>(screen.Height);
}

Collider* Camera::Pick(Vec2 screenPoint) const {
    return pickCollider(Engine::Get().Tree().World(), screenPoint);
}

Bitmap Camera::Render(int reduction) const {
    Engine& engine = Engine::Get();
    const PixelSize screen = engine.ScreenSize();
    Painter painter;
    painter.Paint(engine.Tree().World(), screen);
    painter.Shrink(static_cast<float>(reduction));
    const PixelSize size{std::max(1, screen.Width / reduction), std::max(1, screen.Height / reduction)};
    return engine.Host().Renderer.Capture(painter.List(), size);
}

void Camera::Apply() const {
    Engine& engine = Engine::Get();
    // A size of 7.6 on a screen 1520 pixels high gives 1520 / (2 * 7.6 * 100) = 1.
    const float zoom = static_cast<float>(engine.ScreenSize().Height) / (2 * _size * UNIT);
    // An object's own zoom does not scale its position, so the shift is multiplied by it here.
    engine.Tree().World().Zoomed(zoom).At(-_position * UNIT * zoom);
}
