/*
 * Schedules local notifications when the game is paused and cancels them when it resumes. A pause
 * first clears what was scheduled, then queues a reminder for each entry of a fixed list of hours
 * and one for each timer that is running in the model. Opting in or declining comes in as a notice
 * and sets the time that the model keeps for the next question.
 */
#include "services/notifications/notifications_controller.h"

#include <cmath>

#include "core/events/analytics_events.h"
#include "core/events/notices.h"
#include "core/model/game_model.h"
#include "engine/chance.h"
#include "engine/engine.h"
#include "platform/services/local_notifications.h"
#include "platform/system/device.h"
#include "services/notifications/notification_text.h"
#include "services/outside_services.h"

namespace {

constexpr int REMINDER_HOURS[] = {24, 48, 72, 96, 120, 144, 168, 336, 720, 1440, 2160};
constexpr int REMINDER_TEXTS = 31;
// These numbers pick a text just as the reminders' numbers do: 33 leads to the key
// "NativeActivity.Notify33". They lie above the 31 reminder texts, so a random reminder cannot
// draw one of them.
constexpr int LTB_NOTIFICATION_ID = 33;
constexpr int RESET_NOTIFICATION_ID = 34;
constexpr int FREE_CRYSTALS_NOTIFICATION_ID = 35;
constexpr int FRIENDS_BOOST_NOTIFICATION_ID = 36;
constexpr int SLOTS_BEFORE_RESET_REMINDER = 6;

bool IsDevelopmentBuild() {
    return Engine::Get().Host().Device.IsDevelopmentBuild();
}

}  // namespace

void NotificationsController::cancelAllNotifications() {
    OutsideServices::Get().Notifications.CancelAll();
}

// A game that is closed while minimised comes here twice, and must not leave each reminder twice.
void NotificationsController::OnPause(bool paused) {
    // Before the save is loaded the model has no timers worth reading, and what was scheduled
    // earlier is left alone.
    if (!Model().IslocalDataLoaded) return;
    cancelAllNotifications();
    if (paused) rescheduleNewNotifications();
}

void NotificationsController::rescheduleNewNotifications() {
    for (const int hours : REMINDER_HOURS) {
        const TimeSpan span = TimeSpan::FromHours(hours);
        // A development build waits seconds in place of hours, so the 24-hour reminder comes after
        // 24 seconds, yet its text still forecasts the full 24 hours.
        send(RandomInt(1, REMINDER_TEXTS + 1), IsDevelopmentBuild() ? TimeSpan::FromSeconds(hours) : span,
             span);
    }
    scheduleTimers();
}

void NotificationsController::scheduleTimers() {
    // Cuts the delay to whole seconds. The text is always filled for an absence of one hour,
    // whatever the delay is.
    const auto after = [](double seconds, int number) {
        send(number, TimeSpan::FromSeconds(std::trunc(seconds)), TimeSpan::FromHours(1));
    };
    const GameModel& model = Model();
    if (model.IslongTermBonusActive) after(model.LongTermBonusDuration, LTB_NOTIFICATION_ID);
    // The reset is announced only with seven or more active slots and while its time still lies
    // ahead.
    if (model.NumActiveSlots > SLOTS_BEFORE_RESET_REMINDER && model.NextResetTime > 0) {
        after(model.NextResetTime, RESET_NOTIFICATION_ID);
    }
    if (model.IsFriendsBoostModifier) {
        // The model counts this timer upwards, so the delay is what remains: a maximum of 600 with
        // 450 gone gives 150 seconds.
        after(GameRules::FriendsBoostModifierMaxTime - model.FriendsBoostModifierCurrentTime,
              FRIENDS_BOOST_NOTIFICATION_ID);
    }
    // Waits for the next free crystals, so it is skipped while they are active and until they have
    // been activated once.
    if (model.IsFreeCrystalsFirstActivated && !model.IsFreeCrystalsActive) {
        after(GameRules::FreeCrystalsMaxTime - model.FreeCrystalsCurrentTime, FREE_CRYSTALS_NOTIFICATION_ID);
    }
}

void NotificationsController::send(int number, TimeSpan delay, TimeSpan span) {
    OutsideServices::Get().Notifications.SendWithAppIcon({.Delay = delay,
                                                          .Title = NotificationText(Model(), number, span),
                                                          .IconColor = {0.97F, 0.54F, 0},
                                                          .SmallIcon = "paw"});
}

void NotificationsController::OnNotification(const Notification& notification) {
    notification.On(Notices::REGISTER_FOR_NOTIFICATIONS, onOptIn);
    notification.On(Notices::REGISTER_FOR_NOTIFICATIONS_CANCELLED, resetNotifyTimer);
}

// A system asks its own question only once; after that the player has to change the setting.
void NotificationsController::onOptIn(const std::string& kind) {
    // The exchange returns the old flag while setting it, so the first opt-in only records itself
    // and each later one opens the settings.
    if (std::exchange(Model().IsnotificationsegisterShown, true))
        Engine::Get().Host().Device.OpenLink("app-settings:");
    resetNotifyTimer(kind);
    Broadcast(AnalyticsEvents::NOTIFICATIONS_ENABLED);
}

void NotificationsController::resetNotifyTimer(const std::string& kind) {
    // The delay is 432000 seconds, or 60 in a development build. A kind other than the two below
    // changes nothing.
    const double seconds =
        (IsDevelopmentBuild() ? TimeSpan::FromMinutes(1) : TimeSpan::FromDays(5)).TotalSeconds();
    if (kind == "LongBonus") Model().CheckNotificationLTBTime = seconds;
    if (kind == "Reset") Model().CheckNotificationResetTime = seconds;
}
