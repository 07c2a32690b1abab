/*
 * Turns host events, which may arrive at any moment, into touch and key state that stays fixed for
 * a frame. Events collect in a queue; BeginFrame applies them in order until one has to wait, then
 * lets the topmost active captor take the back key. EndFrame forgets ended touches and clears
 * whatever counts for one frame only, so the two must alternate around the code that reads the
 * state.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/game_object.h"

Input& Input::Get() {
    return Engine::Get().Input();
}

void Input::Capture(GameObject& sheet, std::function<void()> onBack) {
    // Capturing a sheet again replaces its old entry and moves it to the top; entries whose sheet
    // is gone are dropped on the way.
    std::erase_if(_captors,
                  [&sheet](const Captor& captor) { return !captor.Sheet || captor.Sheet.Get() == &sheet; });
    _captors.push_back({&sheet, std::move(onBack)});
}

void Input::CancelTouches() {
    // Waiting events go first, or a queued TouchDown could still start a touch after the cancels.
    _queue.clear();
    for (const Touch& touch : _touches) Queue({HostEvent::Kind::TouchCancel, touch.Finger, touch.Position});
}

void Input::BeginFrame() {
    // One refused event holds back all those behind it, which keeps their order. A down and an up
    // queued together show as Began in this frame and Ended in the next.
    std::size_t applied = 0;
    while (applied < _queue.size() && apply(_queue[applied])) ++applied;
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(applied));
    serveCaptor();
}

void Input::EndFrame() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) touch.State = Touch::Phase::Stationary;
    _wheel.WheelSteps = 0;
    _back = _backClaimed = false;
}

// False when the event has to wait for the next frame.
bool Input::apply(const HostEvent& event) {
    if (event.What == HostEvent::Kind::Back) return !std::exchange(_back, true);
    if (event.What != HostEvent::Kind::Wheel) return applyTouch(event);
    _wheel.WheelSteps += event.WheelSteps;
    _wheel.Position = event.Position;
    return true;
}

bool Input::applyTouch(const HostEvent& event) {
    const auto touch = std::find_if(_touches.begin(), _touches.end(),
                                    [&event](const Touch& known) { return known.Finger == event.Finger; });
    if (touch == _touches.end()) {
        // A move or lift of an unknown finger, or a touch beyond MAX_TOUCHES, is used up without
        // effect; refusing it would block the queue.
        const bool begins = event.What == HostEvent::Kind::TouchDown && _touches.size() < MAX_TOUCHES;
        if (begins) _touches.push_back({event.Finger, event.Position});
        return true;
    }
    if (touch->State == Touch::Phase::Began || touch->IsOver()) return false;

    touch->Position = event.Position;
    touch->State = event.What == HostEvent::Kind::TouchUp       ? Touch::Phase::Ended
                   : event.What == HostEvent::Kind::TouchCancel ? Touch::Phase::Canceled
                                                                : Touch::Phase::Moved;
    return true;
}

void Input::serveCaptor() {
    // Searched from the back, so the sheet captured last wins among the active ones.
    const auto captor = std::find_if(_captors.rbegin(), _captors.rend(), [](const Captor& known) {
        return known.Sheet && known.Sheet->IsActiveInHierarchy();
    });
    _hidden = captor != _captors.rend();
    if (!_hidden || !_back || !captor->OnBack) return;
    const std::function<void()> onBack = captor->OnBack;  // it may capture anew
    onBack();
}
