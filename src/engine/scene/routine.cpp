#include "engine/scene/routine.h"

#include "engine/engine.h"

bool Routine::Advance() {
    const Engine& engine = Engine::Get();
    while (_frame && !_frame.done()) {
        promise_type& promise = _frame.promise();
        if (engine.Frame() < promise.WakeFrame || engine.Time() < promise.WakeTime) return false;
        if (!promise.Inner.Advance()) return false;
        promise.Inner = {};
        _frame.resume();
    }
    return true;
}

void Routine::await_suspend(Frame outer) {
    outer.promise().Inner = std::move(*this);
}

void Seconds::await_suspend(Routine::Frame frame) const {
    // Frame times are floats; without some slack, sixty of them could fall short of a second.
    constexpr double SLACK = 1e-5;
    const Engine& engine = Engine::Get();
    frame.promise().WakeTime = engine.Time() + _seconds - SLACK;
    frame.promise().WakeFrame = engine.Frame() + 1;
}
