#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

// A coroutine that waits across frames, started by `Component::StartRoutine`. It runs at once up to its
// first wait and stops when its object is deactivated. It may await `Seconds`, `NextFrame` or another
// routine. Take arguments by value, and never capture in a coroutine lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    // Runs on as far as its waits allow; true once it has ended.
    bool Advance();

    bool await_ready() const { return false; }
    void await_suspend(Frame outer);
    void await_resume() const {}

private:
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    [[noreturn]] void unhandled_exception() const { throw; }

    Routine Inner;
    double WakeTime = 0;
    std::int64_t WakeFrame = 0;
};

// Waits that long by the frame clock, and at least until the next frame.
class Seconds {
public:
    explicit Seconds(double seconds) : _seconds(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    double _seconds;
};

inline Seconds NextFrame() {
    return Seconds(0);
}
