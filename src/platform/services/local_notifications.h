#pragma once

#include <string>

#include "platform/time/date_time.h"

struct LocalNotification {
    struct Tint {
        float R = 1;
        float G = 1;
        float B = 1;
        float A = 1;
    };

    TimeSpan Delay;
    std::string Title;
    std::string Message;
    Tint IconColor;
    std::string SmallIcon;
    bool IsSilent = false;
};

// Messages that the system shows while the game is away. They stay pending when the game has quit.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    // Adds to those that are pending.
    virtual void SendWithAppIcon(const LocalNotification& notification) = 0;
    virtual void CancelAll() = 0;
};
