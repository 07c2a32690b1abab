#pragma once

#include <string_view>
#include <vector>

#include "platform/formats/record.h"
#include "platform/services/local_notifications.h"
#include "sandbox/support/json_lines.h"
#include "sandbox/support/surroundings.h"

// Stands in for the system's notifications. It shows none: the pending schedule is a file in the data
// folder, a line for each.
class SandboxNotifications : public LocalNotifications {
public:
    static constexpr std::string_view FILE_NAME = "notifications.jsonl";

    struct Entry {
        DateTime Due;
        double DelaySeconds = 0;
        std::string Title;
        std::string Message;
        std::string SmallIcon;
        std::vector<float> IconColor;  // red, green, blue, alpha
        bool IsSilent = false;

        RECORD_FIELDS("Notification", Due, DelaySeconds, Title, Message, SmallIcon, IconColor, IsSilent)
    };

    explicit SandboxNotifications(const Surroundings& around);

    void SendWithAppIcon(const LocalNotification& notification) override;
    void CancelAll() override { _file.Clear(); }

    // In the order sent, those of earlier runs included.
    std::vector<Entry> Pending() const;

    // While set, nothing is scheduled.
    bool IsFailing = false;

private:
    DeviceClock& _clock;
    JsonLines _file;
};
