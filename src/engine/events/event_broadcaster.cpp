/*
 * Holds the parts of the broadcaster that need no payload type: finding a channel by name, and
 * clearing or counting across all channels.
 */
#include "engine/events/event_broadcaster.h"

#include "engine/engine.h"
#include "platform/system/log.h"

EventBroadcaster& EventBroadcaster::Get() {
    return Engine::Get().Events();
}

void EventBroadcaster::Cleanup() {
    // The channels themselves stay, so each name remains bound to its first payload type.
    for (auto& [name, channel] : _channels) channel->Clear();
}

int EventBroadcaster::ListenerCount() const {
    int count = 0;
    for (const auto& [name, channel] : _channels) count += channel->Count();
    return count;
}

EventBroadcaster::Channel* EventBroadcaster::find(std::string_view name) const {
    // The map's transparent comparison lets a `string_view` be looked up without making a string.
    const auto found = _channels.find(name);
    return found == _channels.end() ? nullptr : found->second.get();
}

void EventBroadcaster::reportMismatch(std::string_view name) {
    Log::Error("The event \"{}\" is used with two different payloads.", name);
}
