/*
 * Finds a sleep by comparing boot-clock readings, while the getters keep answering from the stored
 * ones.
 */
#include "platform/time/frame_time.h"

FrameTime::FrameTime(const TimeSource& source)
    : _source(source), _localTime(source.LocalTime()), _sinceBoot(source.SinceBoot()) {}

TimeSpan FrameTime::Tick(const std::function<void()>& beforeSleep) {
    const TimeSpan gap = _source.SinceBoot() - _sinceBoot;
    if (gap.TotalSeconds() >= SLEEP_GAP_SECONDS) beforeSleep();
    // Adding the gap instead of reading again leaves the time spent in `beforeSleep` to the next
    // gap.
    _sinceBoot = _sinceBoot + gap;
    _localTime = _source.LocalTime();
    return gap;
}
