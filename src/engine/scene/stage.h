#pragma once

#include <functional>
#include <vector>

#include "engine/scene/game_object.h"

// The whole object tree and the life cycle of its components. Back to front it holds the world (seen
// through the camera), the canvas (always `CANVAS_WIDTH` units wide) and the objects that survive scenes,
// which are measured like the canvas.
class Stage {
public:
    static constexpr float CANVAS_WIDTH = 2048;

    Stage();

    GameObject& Root() { return _root; }
    GameObject& World() { return _world; }
    GameObject& Canvas() { return _canvas; }
    GameObject& Survivors() { return _survivors; }

    // The screen as the root's parent: pixels from its centre, y up.
    const Placement& Screen() const { return _screen; }
    void SetScreenSize(PixelSize size);

    // These two start what has been enabled, and step what has been started, in the order of creation.
    void BeginFrame();
    void Step(float deltaTime);

    // Does both for those enabled since the frame began, so that none is drawn before its first step.
    void StepLateArrivals(float deltaTime);

    void DestroyCondemned();
    void DestroyAll();

    void AnnouncePause(bool paused);
    void AnnounceQuit();
    void AnnounceResize();

    int ObjectCount() const;

    // For `GameObject`.
    std::int64_t NextSerial() { return ++_serial; }
    void SetEnabled(Component& component, bool enabled);
    void Condemn(GameObject& object) { _condemned.emplace_back(&object); }

private:
    void startArrivals();
    void step(Component& component, float deltaTime) const;
    void retire(GameObject& object);
    void forEachEnabled(const std::function<void(Component&)>& visit);

    GameObject _root{""};
    GameObject& _world;
    GameObject& _canvas;
    GameObject& _survivors;
    Placement _screen;

    std::vector<Component*> _stepping;  // by serial; the disabled are dropped once a frame
    std::vector<Component*> _arrivals;
    std::vector<Component*> _admitted;
    std::vector<Handle<GameObject>> _condemned;
    std::int64_t _serial = 0;
    std::int64_t _frame = 0;
};
