#pragma once

#include <string>

#include "platform/time/date_time.h"

// The raw readings behind the two clocks.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    // The wall clock, which the player can set.
    virtual DateTime LocalTime() const = 0;

    // The time since the machine started, sleep included.
    virtual TimeSpan SinceBoot() const = 0;

    // Differs from one start of the machine to the next; empty when it is not known.
    virtual std::string BootId() const = 0;
};

// The operating system's time.
class SystemTime : public TimeSource {
public:
    DateTime LocalTime() const override;
    TimeSpan SinceBoot() const override;
    std::string BootId() const override;
};

// A time that passes only when it is told to.
class VirtualTime : public TimeSource {
public:
    explicit VirtualTime(DateTime start) : _localTime(start) {}

    DateTime LocalTime() const override { return _localTime; }
    TimeSpan SinceBoot() const override { return _sinceBoot; }
    std::string BootId() const override { return {}; }

    void Advance(TimeSpan span);

    // What a player does who sets the wall clock: no time passes.
    void SetLocalTime(DateTime time) { _localTime = time; }

private:
    DateTime _localTime;
    TimeSpan _sinceBoot;
};
