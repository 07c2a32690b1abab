/*
 * Turns the kernel's clocks into ticks, dropping what is left below 100 nanoseconds, and derives
 * local time from the UTC reading.
 */
#include "platform/time/time_source.h"

#include <ctime>

#include "platform/files/files.h"

namespace {

TimeSpan readSystemClock(clockid_t clock) {
    constexpr int NANOSECONDS_PER_TICK = 100;
    timespec now{};
    clock_gettime(clock, &now);
    return {now.tv_sec * TimeSpan::TICKS_PER_SECOND + now.tv_nsec / NANOSECONDS_PER_TICK};
}

}  // namespace

DateTime SystemTime::LocalTime() const {
    const TimeSpan sinceEpoch = readSystemClock(CLOCK_REALTIME);
    const std::time_t seconds = sinceEpoch.Ticks / TimeSpan::TICKS_PER_SECOND;
    std::tm local{};
    // Called for the offset in force at this very moment, summer time included; two hours east of
    // UTC, `tm_gmtoff` is 7200.
    localtime_r(&seconds, &local);
    return DateTime::FromCivil(1970, 1, 1) + sinceEpoch +
           TimeSpan{local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND};
}

TimeSpan SystemTime::SinceBoot() const {
    return readSystemClock(CLOCK_BOOTTIME);
}

std::string SystemTime::BootId() const {
    const std::string line = ReadFile("/proc/sys/kernel/random/boot_id").value_or("");
    // Without a line end, `find` gives npos and the whole text is kept; a failed read stays empty.
    return line.substr(0, line.find('\n'));
}

void VirtualTime::Advance(TimeSpan span) {
    _localTime = _localTime + span;
    _sinceBoot = _sinceBoot + span;
}
