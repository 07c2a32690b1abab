#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/handle.h"

// A list of listeners, called in the order they were added. Each has an owner (a component or an
// object) and ends with it. Listeners may be added, removed or destroyed while the signal is raised;
// one added then is first called the next time.
template <class... Args>
class Signal {
public:
    using Function = std::function<void(const Args&...)>;

    // `listener` is a callable, or a member function of `owner`.
    template <class Owner, class Listener>
    void Add(Owner& owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            add(owner, [&owner, listener](const Args&... args) { (owner.*listener)(args...); });
        } else {
            add(owner, std::move(listener));
        }
    }

    void Remove(const Tracked& owner) {
        for (auto& entry : _entries) {
            if (entry->Owner.Get() == &owner) entry->Owner = {};
        }
    }

    void Clear() {
        for (auto& entry : _entries) entry->Owner = {};
    }

    void Invoke(const Args&... args) {
        ++_depth;
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            if (_entries[i]->Owner) _entries[i]->Call(args...);
        }
        --_depth;
    }

    int Count() const {
        int count = 0;
        for (const auto& entry : _entries) count += entry->Owner ? 1 : 0;
        return count;
    }

private:
    struct Entry {
        Handle<const Tracked> Owner;
        Function Call;
    };

    void add(const Tracked& owner, Function call) {
        if (_depth == 0) std::erase_if(_entries, [](const auto& entry) { return !entry->Owner; });
        _entries.push_back(std::make_unique<Entry>(Entry{&owner, std::move(call)}));
    }

    // Entries stay where they are while one of them runs and adds another.
    std::vector<std::unique_ptr<Entry>> _entries;
    int _depth = 0;
};
