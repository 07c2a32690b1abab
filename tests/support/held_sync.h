#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/files/files.h"

// A disk whose syncs wait until the test lets them through. A sync waits five seconds at most, so that a
// frame which wrongly waits for one makes the test fail rather than hang. An atomic write syncs twice: the
// file, then its folder. The writes must be over before it goes.
class HeldSync {
public:
    HeldSync() = default;
    HeldSync(const HeldSync&) = delete;
    HeldSync& operator=(const HeldSync&) = delete;

    ~HeldSync() {
        Release();
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _held == 0; });
    }

    // Lets that many more syncs through.
    void Let(int syncs) {
        const std::scoped_lock lock(_mutex);
        _allowed += syncs;
        _changed.notify_all();
    }

    void Release() {
        const std::scoped_lock lock(_mutex);
        _isReleased = true;
        _changed.notify_all();
    }

    // Whether that many syncs have begun since it was made, after giving the writer a moment to begin them.
    bool Reached(int syncs) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, std::chrono::seconds(5), [this, syncs] { return _begun >= syncs; });
    }

private:
    void pass() {
        std::unique_lock lock(_mutex);
        ++_held;
        ++_begun;
        _changed.notify_all();
        _changed.wait_for(lock, std::chrono::seconds(5), [this] { return _isReleased || _allowed > 0; });
        if (_allowed > 0) --_allowed;
        --_held;
        _changed.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    int _held = 0;
    int _begun = 0;
    int _allowed = 0;
    bool _isReleased = false;
    // Last, so that it is gone before the rest.
    SlowSync _slow{[this] { pass(); }};
};
