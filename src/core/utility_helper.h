#pragma once

#include "engine/scene/component.h"

// Asks the platform twice a second whether the network is reachable, so that views may ask in every frame.
// It lives across scenes.
class UtilityHelper : public Singleton<UtilityHelper> {
public:
    // Made at first use, with its first answer ready.
    static UtilityHelper& Get();

    bool IsNetworkReachable() const { return _isNetworkReachable; }
    void CheckNetwork();

private:
    void OnCreate() override { CheckNetwork(); }
    void OnStart() override { StartRoutine(watchNetwork()); }
    Routine watchNetwork();

    bool _isNetworkReachable = false;
};
