/*
 * Runs the life cycle of components: enabling queues them in `_arrivals`, `startArrivals` moves
 * them into `_stepping` and starts them, and `Step` updates them. A frame goes `BeginFrame`,
 * `Step`, `StepLateArrivals`; the first raises `_frame`, by which `step` knows who has had its
 * turn. Destruction is deferred: objects gather in `_condemned` until `DestroyCondemned` runs. The
 * component lists hold bare pointers, so an object's entries have to be gone before it is.
 */
#include "engine/scene/stage.h"

#include <algorithm>

namespace {

// Components that keep enabling each other get this many rounds; the rest wait for the next frame.
constexpr int MAX_ARRIVAL_ROUNDS = 8;

template <class Visit>
void visitTree(const GameObject& object, const Visit& visit) {
    visit(object);
    for (const auto& child : object.GetChildren()) visitTree(*child, visit);
}

}  // namespace

Stage::Stage() : _world(_root.AddChild()), _canvas(_root.AddChild()), _survivors(_root.AddChild()) {
    for (GameObject* root : {&_root, &_world, &_canvas, &_survivors}) root->_activeInHierarchy = true;
}

void Stage::SetScreenSize(PixelSize size) {
    const Vec2 pixels{static_cast<float>(size.Width), static_cast<float>(size.Height)};
    // Turns centred, y-up units into pixels from the top left corner: on 800 by 600, (0, 300)
    // becomes (400, 0).
    _screen = {Rect::Around({}, pixels), {{1, 0}, {0, -1}, pixels / 2}};
    // At 1024 by 768 pixels the zoom is 0.5 and the canvas 2048 by 1536 units.
    const float zoom = pixels.X / CANVAS_WIDTH;
    _canvas.Sized(pixels / zoom).Zoomed(zoom);
    _survivors.Sized(pixels / zoom).Zoomed(zoom);
}

void Stage::SetEnabled(Component& component, bool enabled) {
    if (component._enabled == enabled) return;
    component._enabled = enabled;
    if (enabled) {
        // The flag keeps a component that is switched off and on again while it waits from being
        // queued twice.
        if (!std::exchange(component._arriving, true)) _arrivals.push_back(&component);
        component.OnEnable();
    } else {
        component.StopAllRoutines();
        component.OnDisable();
    }
}

void Stage::BeginFrame() {
    ++_frame;
    for (int round = 0; round < MAX_ARRIVAL_ROUNDS && !_arrivals.empty(); ++round) startArrivals();
    std::erase_if(_stepping, [](Component* component) {
        // `_listed` mirrors membership in `_stepping`, so that `startArrivals` does not insert a
        // component twice.
        component->_listed = component->_enabled;
        return !component->_listed;
    });
}

void Stage::Step(float deltaTime) {
    for (Component* component : _stepping) step(*component, deltaTime);
}

void Stage::StepLateArrivals(float deltaTime) {
    for (int round = 0; round < MAX_ARRIVAL_ROUNDS && !_arrivals.empty(); ++round) {
        startArrivals();
        for (Component* component : _admitted) step(*component, deltaTime);
    }
}

void Stage::startArrivals() {
    const auto older = [](const Component* a, const Component* b) { return a->_serial < b->_serial; };
    _admitted.clear();
    // Swapping leaves `_arrivals` free to take what an `OnStart` enables, which is the next
    // round's work.
    std::swap(_admitted, _arrivals);
    std::sort(_admitted.begin(), _admitted.end(), older);

    for (Component* component : _admitted) {
        // Cleared even for a component disabled meanwhile, or it could not be queued again.
        component->_arriving = false;
        if (!component->_enabled) continue;
        if (component->_steps && !std::exchange(component->_listed, true)) {
            _stepping.insert(std::upper_bound(_stepping.begin(), _stepping.end(), component, older),
                             component);
        }
        if (!std::exchange(component->_started, true)) component->OnStart();
    }
}

void Stage::step(Component& component, float deltaTime) const {
    // One switched off and on after its update arrives late in the same frame; the frame number
    // spares it a second update.
    if (!component._enabled || component._arriving || component._steppedFrame == _frame) return;
    component._steppedFrame = _frame;
    component.OnUpdate(deltaTime);
}

void Stage::DestroyCondemned() {
    // An object's last words may condemn others, so the list can grow while it is walked.
    for (std::size_t i = 0; i < _condemned.size(); ++i) {
        GameObject* object = _condemned[i].Get();
        if (!object) continue;
        object->SetActive(false);
        // `OnDestroy` is called while the object still hangs in the tree, and the lists are purged
        // before `detach`, while `Object()` and its parents can still be asked.
        retire(*object);
        const auto doomed = [object](const Component* component) {
            return component->Object().IsWithin(*object);
        };
        std::erase_if(_stepping, doomed);
        std::erase_if(_arrivals, doomed);
        object->detach();
    }
    _condemned.clear();
}

void Stage::retire(GameObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) object._components[i]->OnDestroy();
    for (std::size_t i = 0; i < object._children.size(); ++i) retire(*object._children[i]);
}

void Stage::DestroyAll() {
    // Everything is disabled while all that it may look at is still there.
    _root.SetActive(false);
    for (GameObject* root : {&_canvas, &_world, &_survivors}) root->DestroyChildren();
    DestroyCondemned();
}

void Stage::AnnouncePause(bool paused) {
    forEachEnabled([paused](Component& component) { component.OnPause(paused); });
}

void Stage::AnnounceQuit() {
    forEachEnabled([](Component& component) { component.OnQuit(); });
}

void Stage::AnnounceResize() {
    forEachEnabled([](Component& component) { component.OnScreenResized(); });
}

void Stage::forEachEnabled(const std::function<void(Component&)>& visit) {
    std::vector<Component*> components;
    visitTree(_root, [&](const GameObject& object) {
        for (const auto& component : object._components) components.push_back(component.get());
    });
    std::sort(components.begin(), components.end(), [](auto* a, auto* b) { return a->_serial < b->_serial; });
    for (Component* component : components) {
        // Checked when its turn comes, so one disabled by an earlier visit is passed over.
        if (component->_enabled && component->_started) visit(*component);
    }
}

// Counts the four fixed objects too, so an otherwise empty stage gives 4.
int Stage::ObjectCount() const {
    int count = 0;
    visitTree(_root, [&count](const GameObject&) { ++count; });
    return count;
}
