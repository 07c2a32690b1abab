/*
 * Computes the moment of boot as wall time less uptime, prefers one stored for the same boot, and
 * adds the current uptime to it whenever asked.
 */
#include "platform/time/uptime_clock.h"

#include <optional>
#include <string>

#include "platform/files/data_folder.h"
#include "platform/time/time_source.h"

namespace {

// Holds the boot's identifier, a space, and the time at which that boot took place.
constexpr std::string_view BOOT_FILE = "boot.time";

std::optional<DateTime> storedBootTime(const DataFolder& data, const std::string& bootId) {
    const std::string stored = data.Read(BOOT_FILE).value_or("");
    // The space makes the whole identifier count, not just a shared beginning.
    if (!stored.starts_with(bootId + ' ')) return std::nullopt;
    return DateTime::Parse(stored.substr(bootId.size() + 1));
}

}  // namespace

UptimeClock::UptimeClock(const TimeSource& source, DataFolder& data)
    : _source(source), _bootTime(source.LocalTime() - source.SinceBoot()) {
    const std::string bootId = source.BootId();
    // Without an identifier no stored moment can be matched to this boot, so the computed one
    // stays and nothing is written.
    if (bootId.empty()) return;
    if (const auto stored = storedBootTime(data, bootId)) {
        _bootTime = *stored;
    } else {
        data.Queue(BOOT_FILE, bootId + ' ' + _bootTime.ToString());
    }
}

DateTime UptimeClock::Now() const {
    return _bootTime + _source.SinceBoot();
}
