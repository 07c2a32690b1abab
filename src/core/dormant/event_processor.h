#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/scene/component.h"

// Brings work from other threads to the main one. The stand-ins answer on the main thread, so nothing needs
// it yet; a real SDK that calls back on a thread of its own would.
class EventProcessor : public Component {
public:
    using Action = std::function<void()>;

    // From any thread. Actions run in the order given, in the next frame step.
    void QueueEvent(Action action);

private:
    void OnUpdate(float deltaTime) override;
    void moveQueuedToExecuting();

    std::mutex _queueLock;
    std::deque<Action> _queued;
    std::deque<Action> _executing;
};
