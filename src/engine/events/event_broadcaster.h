#pragma once

#include <map>
#include <string>

#include "engine/events/event.h"
#include "engine/events/signal.h"

// Delivers named events to their listeners at once. An event that nobody hears is dropped; a name used
// with two different payloads is logged as an error and not delivered.
class EventBroadcaster {
public:
    // The broadcaster of the running engine.
    static EventBroadcaster& Get();

    template <class... Args, class Owner, class Listener>
    void AddListener(Event<Args...> event, Owner& owner, Listener listener) {
        if (!find(event.Name)) _channels.emplace(event.Name, std::make_unique<Typed<Args...>>());
        if (auto* signal = signalOf(event)) signal->Add(owner, std::move(listener));
    }

    template <class... Args>
    void RemoveListener(Event<Args...> event, const Tracked& owner) {
        if (auto* signal = signalOf(event)) signal->Remove(owner);
    }

    template <class... Args>
    void Broadcast(Event<Args...> event, const std::type_identity_t<Args>&... args) {
        if (auto* signal = signalOf(event)) signal->Invoke(args...);
    }

    // Removes every listener.
    void Cleanup();

    int ListenerCount() const;

    // Whether the listeners of that name expect a payload.
    bool HasPayload(std::string_view name) const { return find(name) && !dynamic_cast<Typed<>*>(find(name)); }

private:
    struct Channel {
        virtual ~Channel() = default;
        virtual void Clear() = 0;
        virtual int Count() const = 0;
    };

    template <class... Args>
    struct Typed final : Channel {
        void Clear() override { Listeners.Clear(); }
        int Count() const override { return Listeners.Count(); }

        Signal<Args...> Listeners;
    };

    template <class... Args>
    Signal<Args...>* signalOf(Event<Args...> event) {
        Channel* channel = find(event.Name);
        if (auto* typed = dynamic_cast<Typed<Args...>*>(channel)) return &typed->Listeners;
        if (channel) reportMismatch(event.Name);
        return nullptr;
    }

    Channel* find(std::string_view name) const;
    static void reportMismatch(std::string_view name);

    std::map<std::string, std::unique_ptr<Channel>, std::less<>> _channels;
};

template <class... Args>
void Broadcast(Event<Args...> event, const std::type_identity_t<Args>&... args) {
    EventBroadcaster::Get().Broadcast(event, args...);
}
