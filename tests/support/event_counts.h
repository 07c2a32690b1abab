#pragma once

#include <deque>

#include "core/game.h"
#include "engine/scene/game_object.h"

// A base for fixtures that count broadcasts.
class EventCounts {
protected:
    // How often the event is broadcast from now on.
    template <class... Args>
    const int& Count(Event<Args...> event) {
        int& count = _counts.emplace_back();
        EventBroadcaster::Get().AddListener(event, Listener, [&count](const Args&...) { ++count; });
        return count;
    }

    GameObject Listener{"Listener"};  // owns the listeners that a test adds

private:
    std::deque<int> _counts;
};
