#pragma once

#include <memory>

// The base of everything that a `Handle` can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() { *_alive = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// A pointer that turns empty when its target is destroyed. Whatever may outlive an object holds one.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : _target(target), _alive(target ? target->_alive : nullptr) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};
