#pragma once

#include "platform/time/date_time.h"

class DataFolder;
class TimeSource;

// Local time that cannot be cheated by setting the wall clock. It is tied to the wall clock once for each
// boot of the machine and from then on follows the uptime, sleep included. The tie is kept in the data
// folder, so it holds across restarts of the game, and nothing needs refreshing after a pause.
class UptimeClock {
public:
    UptimeClock(const TimeSource& source, DataFolder& data);

    DateTime Now() const;

private:
    const TimeSource& _source;
    DateTime _bootTime;
};
