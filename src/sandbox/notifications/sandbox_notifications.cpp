/*
 * Keeps the schedule of notifications in a file: sending appends a line, and asking for the
 * schedule turns the lines back into entries.
 */
#include "sandbox/notifications/sandbox_notifications.h"

#include "platform/files/data_folder.h"
#include "platform/formats/stored_type.h"
#include "platform/time/device_clock.h"

namespace {

constexpr std::size_t LARGEST_SCHEDULE = 64 * 1024;

}  // namespace

SandboxNotifications::SandboxNotifications(const Surroundings& around)
    : _clock(around.Clock), _file(around.Data.PathOf(FILE_NAME), LARGEST_SCHEDULE, around.Data.Writer()) {}

void SandboxNotifications::SendWithAppIcon(const LocalNotification& notification) {
    if (IsFailing) return;
    const auto& tint = notification.IconColor;
    // The due time is fixed at sending: a delay of 60 seconds sent at 12:00:00 is stored as due at
    // 12:01:00, with the 60 beside it.
    const Entry entry{.Due = _clock.Now() + notification.Delay,
                      .DelaySeconds = notification.Delay.TotalSeconds(),
                      .Title = notification.Title,
                      .Message = notification.Message,
                      .SmallIcon = notification.SmallIcon,
                      .IconColor = {tint.R, tint.G, tint.B, tint.A},
                      .IsSilent = notification.IsSilent};
    _file.Append(StoredTypeOf<Entry>().ToValue(&entry));
}

std::vector<SandboxNotifications::Entry> SandboxNotifications::Pending() const {
    std::vector<Entry> entries;
    // Due times are not compared with the clock, so entries whose time has passed are listed too.
    for (const Value& line : _file.Read()) entries.push_back(FromValue<Entry>(line));
    return entries;
}
