/*
 * Keeps each parameter twice, as text for session analytics and typed for the other services, then
 * sends the lot.
 */
#include "services/analytics/custom_event.h"

#include "engine/engine.h"
#include "platform/system/device.h"
#include "services/outside_services.h"

CustomEvent& CustomEvent::AddParam(const std::string& key, std::string value) {
    // The text copy is made first, because the next line moves the value away. A repeated key
    // replaces the earlier value.
    _textParameters[key] = value;
    _parameters[key] = std::move(value);
    return *this;
}

CustomEvent& CustomEvent::AddParam(const std::string& key, std::int64_t value) {
    _textParameters[key] = std::to_string(value);
    _parameters[key] = value;
    return *this;
}

void CustomEvent::Send() const {
    const Services& services = OutsideServices::Get();
    services.SessionAnalytics.LogEvent(_name, _textParameters);
    services.AppMetrics.ReportEvent(_name, _parameters);
    services.GameplayAnalytics.SendCustomEvent(_name, _parameters);
    // Development builds stay out of the app events.
    if (!Engine::Get().Host().Device.IsDevelopmentBuild())
        services.AppEvents.LogAppEvent(_name, std::nullopt, _parameters);
}
