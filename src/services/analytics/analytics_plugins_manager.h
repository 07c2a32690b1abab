#pragma once

#include "engine/scene/component.h"

// Starts the analytics and attribution services, once, as soon as the device is online. It survives scenes.
class AnalyticsPluginsManager : public Singleton<AnalyticsPluginsManager> {
public:
    bool IsInitialized() const { return _isInitialized; }

protected:
    void OnUpdate(float deltaTime) override;

private:
    static void startAttribution(bool isDevelopmentBuild);

    bool _isInitialized = false;
};
