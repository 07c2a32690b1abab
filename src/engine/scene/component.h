#pragma once

#include <cstdint>

#include "engine/events/event_broadcaster.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine_runner.h"

class GameObject;

// A piece of behaviour on a `GameObject`. The engine calls it at fixed moments; `Engine::Step` states
// their order within a frame.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    GameObject& Object() const { return *_object; }

    // Whether its object and all that object's parents are active.
    bool IsEnabled() const { return _enabled; }

    // Does nothing while the object is not active.
    Handle<RunningRoutine> StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }

protected:
    // As soon as it is added: before a template has handed it its parts.
    virtual void OnCreate() {}
    // Whenever its object comes into view. A template's objects do so once the template has ended.
    virtual void OnEnable() {}
    // Once, while enabled, before its first frame step.
    virtual void OnStart() {}
    virtual void OnUpdate(float /*deltaTime*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Between frames, and only while enabled.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnScreenResized() {}

    // Hears the event, active or not, until `StopListening` or this component's end.
    template <class... Args, class Listener>
    void Listen(Event<Args...> event, Listener listener) {
        EventBroadcaster::Get().AddListener(event, *this, std::move(listener));
    }

    template <class... Args, class Method, class Self>
    void Listen(Event<Args...> event, Method Self::*method) {
        EventBroadcaster::Get().AddListener(event, static_cast<Self&>(*this), method);
    }

    template <class... Args>
    void StopListening(Event<Args...> event) {
        EventBroadcaster::Get().RemoveListener(event, *this);
    }

private:
    friend class GameObject;
    friend class RunningRoutine;
    friend class Stage;

    GameObject* _object = nullptr;
    std::int64_t _serial = 0;
    std::int64_t _steppedFrame = -1;
    int _routineEpoch = 0;
    bool _enabled = false;
    bool _arriving = false;  // enabled, but not yet let into the frame
    bool _started = false;
    bool _steps = false;
    bool _listed = false;
};

// A component of which there is one, reached from anywhere.
template <class Self, class Base = Component>
class Singleton : public Base {
public:
    static Self& Instance() { return static_cast<Self&>(*_instance); }
    static bool Exists() { return _instance != nullptr; }

    ~Singleton() override {
        if (_instance == this) _instance = nullptr;
    }

protected:
    Singleton() { _instance = this; }

private:
    static inline Singleton* _instance = nullptr;
};
