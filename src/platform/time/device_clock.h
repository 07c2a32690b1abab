#pragma once

#include "platform/time/time_source.h"

// The wall clock in local time. The player can set it, so it dates things but never measures a reward.
class DeviceClock {
public:
    explicit DeviceClock(const TimeSource& source) : _source(source) {}

    DateTime Now() const { return _source.LocalTime(); }

private:
    const TimeSource& _source;
};
