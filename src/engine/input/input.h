#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/scene/handle.h"
#include "platform/system/host_event.h"

class GameObject;

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    bool IsOver() const { return State == Phase::Ended || State == Phase::Canceled; }

    std::int64_t Finger = 0;
    Vec2 Position;  // in screen pixels
    Phase State = Phase::Began;
};

// The touches and keys of this frame. The mouse with its button down is a touch. Every touch is seen to
// begin in one frame and to end in a later one, however quick it was.
class Input {
public:
    static constexpr std::size_t MAX_TOUCHES = 5;

    static Input& Get();

    // In the order they began.
    std::span<const Touch> Touches() const { return _hidden ? std::span<const Touch>() : _touches; }
    const Touch* FirstTouch() const { return Touches().empty() ? nullptr : &_touches.front(); }

    // Whether the first touch went down in this frame, and whether it is down at all.
    bool PrimaryPressed() const { return FirstTouch() && FirstTouch()->State == Touch::Phase::Began; }
    bool PrimaryHeld() const { return FirstTouch() && !FirstTouch()->IsOver(); }

    bool BackPressed() const { return _back && !_hidden; }

    // Whoever acts on the back key says so, and whoever has only the last word on it asks.
    void ClaimBack() { _backClaimed = true; }
    bool IsBackUnclaimed() const { return BackPressed() && !_backClaimed; }

    // While `sheet` is active, only pointer targets get touches, and only `onBack` the back key.
    void Capture(GameObject& sheet, std::function<void()> onBack = {});
    bool IsCaptured() const { return _hidden; }

    // For the engine.
    void Queue(const HostEvent& event) { _queue.push_back(event); }
    void CancelTouches();
    void BeginFrame();
    void EndFrame();
    std::span<const Touch> RawTouches() const { return _touches; }
    const HostEvent& Wheel() const { return _wheel; }

private:
    struct Captor {
        Handle<GameObject> Sheet;
        std::function<void()> OnBack;
    };

    bool apply(const HostEvent& event);
    bool applyTouch(const HostEvent& event);
    void serveCaptor();

    std::vector<HostEvent> _queue;
    std::vector<Touch> _touches;
    std::vector<Captor> _captors;
    HostEvent _wheel;
    bool _back = false;
    bool _backClaimed = false;
    bool _hidden = false;
};
