/*
 * Polls the network each update until it is reachable, then starts session analytics, gameplay
 * analytics and attribution in one go. Later updates return at the first check.
 */
#include "services/analytics/analytics_plugins_manager.h"

#include "core/utility.h"
#include "engine/engine.h"
#include "platform/services/analytics_services.h"
#include "platform/system/device.h"
#include "platform/system/log.h"
#include "services/analytics/test_devices.h"
#include "services/outside_services.h"

void AnalyticsPluginsManager::OnUpdate(float /*deltaTime*/) {
    if (_isInitialized || !Utility::IsNetworkReachable()) return;
    // Set before the services start, so the start is made once and not tried again.
    _isInitialized = true;

    const Services& services = OutsideServices::Get();
    const AccountSettings& accounts = OutsideServices::Accounts();
    const bool isDevelopmentBuild = Engine::Get().Host().Device.IsDevelopmentBuild();
    services.SessionAnalytics.StartSession(accounts.SessionAnalyticsKey);
    services.GameplayAnalytics.Initialize(accounts.GameplayAnalyticsId, accounts.GameplayAnalyticsSecret);
    services.GameplayAnalytics.SetLogEnabled(isDevelopmentBuild);
    startAttribution(isDevelopmentBuild);
}

void AnalyticsPluginsManager::startAttribution(bool isDevelopmentBuild) {
    // A development build counts as a test on any device. A listed device with a release build
    // also attributes to the sandbox, but logs at the Info level, since verbose logs depend on the
    // build alone.
    const bool isTest = isDevelopmentBuild || TestDevices::IsThisDevice();
    Log::Info("Zummerby: this is a {} device", isTest ? "test" : "production");
    OutsideServices::Get().Attribution.Start(
        {.AppToken = OutsideServices::Accounts().AttributionAppToken,
         .RunsIn = isTest ? Attribution::Environment::Sandbox : Attribution::Environment::Production,
         .Logs = isDevelopmentBuild ? Attribution::LogLevel::Verbose : Attribution::LogLevel::Info,
         .MaySuppressLog = true});
}
