#pragma once

#include <functional>
#include <vector>

// Makes the stand-ins answer as real services do: after a while, and never within the frame of the call.
class DelayedCalls {
public:
    void After(float seconds, std::function<void()> call);
    void NextFrame(std::function<void()> call);

    // Waits for the condition, which is asked at every step.
    void When(std::function<bool()> condition, std::function<void()> call);

    // Runs the calls that have come due, earliest first. Those that they add wait for the next step.
    void Step(float seconds);

private:
    struct Entry {
        double Due;
        std::function<void()> Call;
    };

    struct Watch {
        std::function<bool()> Condition;
        std::function<void()> Call;
    };

    double _now = 0;
    std::vector<Entry> _waiting;
    std::vector<Watch> _watches;
};
