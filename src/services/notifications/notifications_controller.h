#pragma once

#include <string>

#include "core/game.h"
#include "platform/time/date_time.h"

// Calls the player back: whenever the game is paused or quits it schedules a series of reminders and a
// notification for each running timer, and it cancels them all when the player returns.
class NotificationsController : public ControllerBase<Game> {
public:
    static void cancelAllNotifications();

    // The system shows them without asking for a permission.
    static bool IsNotificationsEnabled() { return true; }

    void OnNotification(const Notification& notification) override;

protected:
    void OnPause(bool paused) override;
    void OnQuit() override { OnPause(true); }

private:
    static void rescheduleNewNotifications();
    static void scheduleTimers();
    static void send(int number, TimeSpan delay, TimeSpan span);
    static void onOptIn(const std::string& kind);
    static void resetNotifyTimer(const std::string& kind);
};
