/*
 * Keeps the scene tree: parents own their children and components, and placement is worked out
 * anew through the parents at each request. Whether an object is active in the hierarchy is cached
 * instead, so a change of parent or of a switch must refresh the branch: first the flags, then the
 * calls to the stage that enable or disable components. Destruction is only requested here and
 * left to the stage.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/scene/stage.h"

GameObject& GameObject::AddChild(std::string name) {
    GameObject& child = *_children.emplace_back(std::make_unique<GameObject>(std::move(name)));
    child._parent = this;
    // A new child has no components yet, so copying the flag is enough and nothing needs
    // announcing.
    child._activeInHierarchy = _activeInHierarchy;
    return child;
}

GameObject& GameObject::At(Vec2 position) {
    Position = position;
    return *this;
}

GameObject& GameObject::Sized(Vec2 size) {
    _size = size;
    _stretched = false;
    return *this;
}

GameObject& GameObject::Stretched(float insetX, float insetY) {
    // Stretched(10, 5) stores (-20, -10), which Size adds to the parent's size: 200 by 100 gives
    // 180 by 90.
    _size = {-2 * insetX, -2 * insetY};
    _stretched = true;
    return *this;
}

GameObject& GameObject::Anchored(Vec2 anchor) {
    Anchor = anchor;
    return *this;
}

GameObject& GameObject::Pivoted(Vec2 pivot) {
    Pivot = pivot;
    return *this;
}

GameObject& GameObject::Zoomed(float zoom) {
    Zoom = zoom;
    return *this;
}

GameObject& GameObject::Named(std::string name) {
    Name = std::move(name);
    return *this;
}

GameObject& GameObject::Hidden() {
    SetActive(false);
    return *this;
}

GameObject* GameObject::Find(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->Name == name) return child.get();
        if (GameObject* found = child->Find(name)) return found;
    }
    return nullptr;
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void GameObject::SetParent(GameObject& parent) {
    // Needs a parent to leave, so a root cannot be moved. The local pointer owns the branch until
    // the new parent takes it.
    std::unique_ptr<GameObject> self = detach();
    parent._children.push_back(std::move(self));
    _parent = &parent;
    refreshActivity();
}

void GameObject::Destroy() {
    Engine::Get().Tree().Condemn(*this);
}

void GameObject::DestroyChildren() {
    for (const auto& child : _children) child->Destroy();
}

Vec2 GameObject::Size() const {
    return _stretched && _parent ? _parent->Size() + _size : _size;
}

Placement GameObject::Place() const {
    return PlaceIn(parentPlacement());
}

Vec2 GameObject::PositionFor(Vec2 screenPoint) const {
    const Placement parent = parentPlacement();
    return parent.ToScreen.Invert(screenPoint) - parent.Box.Min - parent.Box.Size() * Anchor;
}

Placement GameObject::parentPlacement() const {
    return _parent ? _parent->Place() : Engine::Get().Tree().Screen();
}

void GameObject::attach(std::unique_ptr<Component> component, bool steps) {
    Component& added = *_components.emplace_back(std::move(component));
    Stage& stage = Engine::Get().Tree();
    added._object = this;
    added._steps = steps;
    added._serial = stage.NextSerial();
    // Runs after the owner and serial are set, so it may use Object(), which the component's
    // constructor could not.
    added.OnCreate();
    stage.SetEnabled(added, _activeInHierarchy);
}

std::unique_ptr<GameObject> GameObject::detach() {
    Children& siblings = _parent->_children;
    const auto place = std::find_if(siblings.begin(), siblings.end(),
                                    [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void GameObject::changeActive(bool active) {
    _active = active;
    refreshActivity();
}

// The whole branch is marked before any component hears of it, so that a view which is being enabled can
// already start its children's routines and effects.
void GameObject::refreshActivity() {
    markActivity();
    announceActivity();
}

void GameObject::markActivity() {
    const bool active = _active && !_unfinished && (!_parent || _parent->_activeInHierarchy);
    // Descendants depend on this object only through this flag, so an unchanged flag leaves theirs
    // right.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& child : _children) child->markActivity();
}

// The components' callbacks may add to the tree, reorder it or switch this very object again, so both
// loops go by index and read the state afresh at every turn.
void GameObject::announceActivity() {
    Stage& stage = Engine::Get().Tree();
    for (std::size_t i = 0; i < _components.size(); ++i)
        stage.SetEnabled(*_components[i], _activeInHierarchy);
    for (std::size_t i = 0; i < _children.size();) {
        GameObject* child = _children[i].get();
        // A child that is itself switched off stays off whatever its parent does.
        if (child->_active) child->announceActivity();
        // If B in A, B, C brings itself to the front, slot 1 now holds C, and going on to slot 2
        // would skip it. Starting over repeats the calls for children already told, so SetEnabled
        // must bear the same state twice.
        const bool reordered = i >= _children.size() || _children[i].get() != child;
        i = reordered ? 0 : i + 1;
    }
}

void GameObject::setUnfinished(bool unfinished) {
    _unfinished = unfinished;
    refreshActivity();
}
