#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

class Graphic;
class PointerTarget;

// Points of a rectangle, for anchors and pivots.
namespace Anchors {
inline constexpr Vec2 TOP_LEFT{0, 1}, TOP{0.5F, 1}, TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5F}, CENTRE{0.5F, 0.5F}, RIGHT{1, 0.5F};
inline constexpr Vec2 BOTTOM_LEFT{0, 0}, BOTTOM{0.5F, 0}, BOTTOM_RIGHT{1, 0};
}  // namespace Anchors

// What an animator lays over an object's own placement, so that it never fights tweens or layouts.
struct Pose {
    Vec2 Offset;
    Vec2 Scale{1, 1};
    float Rotation = 0;
    float Alpha = 1;
};

// Where an object lies: its rectangle around its pivot, and the map from there to screen pixels.
struct Placement {
    Rect Box;
    Transform ToScreen;

    Rect OnScreen() const { return ToScreen.Bounds(Box); }
};

// A node of the scene tree: a rectangle in its parent's, with components and children. Lengths are
// canvas units with y up; screen positions are pixels with y down. Children are drawn in order, over
// their parent.
class GameObject : public Tracked {
public:
    using Children = std::vector<std::unique_ptr<GameObject>>;

    explicit GameObject(std::string name) : Name(std::move(name)) {}

    std::string Name;
    Vec2 Position;                  // of the pivot, from the anchor
    Vec2 Anchor = Anchors::CENTRE;  // in the parent's rectangle
    Vec2 Pivot = Anchors::CENTRE;   // in its own
    Vec2 Scale{1, 1};               // for motion: pictures are stretched
    float Zoom = 1;                 // for layout: pictures are drawn anew at that size
    float Rotation = 0;             // degrees, anticlockwise
    float Alpha = 1;                // these two pass down to the children
    bool Grey = false;
    // It turns grey and back often, as something that rests under every popup does: both looks of its
    // pictures are drawn ahead and kept.
    bool TurnsGrey = false;
    // It is switched off only until its scene opens, as a button of the room that shows once the game has
    // loaded: its pictures are drawn ahead as what a scene holds unseen is, and kept.
    bool AppearsSoon = false;
    bool ClipsChildren = false;
    ::Pose Pose;

    // Until every picture in it has pixels, it is drawn with nothing that it holds, so that a screen that
    // opens appears whole, a frame or two late, rather than piece by piece. The painter lifts the wait.
    void AwaitPictures() { _awaitsPictures = true; }
    bool AwaitsPictures() const { return _awaitsPictures; }
    void PicturesArrived() const { _awaitsPictures = false; }

    // Building, in chains: `parent.AddChild("Badge").Anchored(Anchors::TOP_RIGHT).At(-8, -8)`.
    GameObject& AddChild(std::string name = {});
    GameObject& At(float x, float y) { return At({x, y}); }
    GameObject& At(Vec2 position);
    GameObject& Sized(float width, float height) { return Sized({width, height}); }
    GameObject& Sized(Vec2 size);
    GameObject& Stretched(float insetX = 0, float insetY = 0);  // follows the parent's size
    GameObject& Anchored(Vec2 anchor);
    GameObject& Pivoted(Vec2 pivot);
    GameObject& Zoomed(float zoom);
    GameObject& Named(std::string name);
    GameObject& Hidden();

    template <class T, class... Args>
    T& Add(Args&&... args) {
        // Only components that have a frame step of their own are called every frame.
        constexpr bool IDLE =
            requires { requires std::is_same_v<decltype(&T::OnUpdate), void (Component::*)(float)>; };
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component), !IDLE);
        return added;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // These two look at the object itself first, and at inactive objects too.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
        return found;
    }

    // The first object of that name anywhere below this one.
    GameObject* Find(std::string_view name) const;

    GameObject* Parent() const { return _parent; }
    const Children& GetChildren() const { return _children; }
    bool IsWithin(const GameObject& ancestor) const;

    // Becomes the last child of `parent`, keeping its local placement.
    void SetParent(GameObject& parent);
    void BringToFront() { SetParent(*_parent); }

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active) {
        if (active != _active) changeActive(active);
    }

    // Takes effect at the end of the frame.
    void Destroy();
    void DestroyChildren();

    bool HasSize() const { return _stretched || _size != Vec2{}; }
    Vec2 Size() const;
    Placement Place() const;
    Placement PlaceIn(const Placement& parent) const;
    Rect ScreenRect() const { return Place().OnScreen(); }
    Vec2 ScreenPosition() const { return Place().ToScreen.Origin; }

    // The `Position` that would put its pivot on that pixel.
    Vec2 PositionFor(Vec2 screenPoint) const;
    void SetScreenPosition(Vec2 screenPoint) { Position = PositionFor(screenPoint); }

    // An object has at most one of each.
    Graphic* GetGraphic() const { return _graphic; }
    PointerTarget* GetPointerTarget() const { return _pointerTarget; }

private:
    friend class Graphic;
    friend class PointerTarget;
    friend class Stage;
    friend GameObject& Build(std::string name, GameObject& parent,
                             const std::function<void(GameObject&)>& builder);

    void attach(std::unique_ptr<Component> component, bool steps);
    std::unique_ptr<GameObject> detach();
    void changeActive(bool active);
    void refreshActivity();
    void markActivity();
    void announceActivity();
    void setUnfinished(bool unfinished);
    Placement parentPlacement() const;

    GameObject* _parent = nullptr;
    Graphic* _graphic = nullptr;
    PointerTarget* _pointerTarget = nullptr;
    Vec2 _size;
    bool _stretched = false;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _unfinished = false;  // its template is still running
    mutable bool _awaitsPictures = false;
    std::vector<std::unique_ptr<Component>> _components;
    Children _children;
};

inline Placement GameObject::PlaceIn(const Placement& parent) const {
    const Vec2 size = _stretched ? parent.Box.Size() + _size : _size;
    const Vec2 pivot = parent.Box.Min + parent.Box.Size() * Anchor + Position + Pose.Offset;
    const Vec2 corner = -size * Pivot;
    return {{corner, corner + size},
            parent.ToScreen.Child(pivot, Rotation + Pose.Rotation, Scale * Pose.Scale * Zoom)};
}
