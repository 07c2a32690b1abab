#pragma once

#include <functional>

#include "platform/time/time_source.h"

// The time of another source, read once a frame.
//
// A machine falls asleep without warning, and the game only learns of it from the gap between two frames.
// Holding the last frame's reading lets it pause as of that moment, so the sleep counts as time away.
class FrameTime : public TimeSource {
public:
    static constexpr double SLEEP_GAP_SECONDS = 3;

    explicit FrameTime(const TimeSource& source);

    DateTime LocalTime() const override { return _localTime; }
    TimeSpan SinceBoot() const override { return _sinceBoot; }
    std::string BootId() const override { return _source.BootId(); }

    // Takes a new reading and returns the time since the last. If that is long enough to have been a sleep,
    // `beforeSleep` is called first, while the old reading still stands.
    TimeSpan Tick(const std::function<void()>& beforeSleep);

private:
    const TimeSource& _source;
    DateTime _localTime;
    TimeSpan _sinceBoot;
};
