/*
 * Passes actions through two queues: any thread adds to the first under the lock, and the frame
 * step moves them to the second and runs them there.
 */
#include "core/dormant/event_processor.h"

#include <utility>

#include "platform/system/log.h"

void EventProcessor::QueueEvent(Action action) {
    const std::lock_guard lock(_queueLock);
    _queued.push_back(std::move(action));
    Log::Info("EventProcessor: add action");
}

// Actions run outside the lock, since one may queue another.
void EventProcessor::OnUpdate(float /*deltaTime*/) {
    moveQueuedToExecuting();
    while (!_executing.empty()) {
        // Taken off the queue before it runs. An action that queues another adds to _queued, so
        // the new one waits for the next frame and this loop still ends.
        const Action action = std::move(_executing.front());
        _executing.pop_front();
        Log::Info("EventProcessor: execute action");
        action();
    }
}

void EventProcessor::moveQueuedToExecuting() {
    const std::lock_guard lock(_queueLock);
    for (Action& action : _queued) {
        _executing.push_back(std::move(action));
        Log::Info("EventProcessor: move action to executing");
    }
    _queued.clear();
}
