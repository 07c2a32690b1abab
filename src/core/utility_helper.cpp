/*
 * Remembers whether the network is reachable and refreshes that answer from a routine that
 * alternates between asking the device and sleeping.
 */
#include "core/utility_helper.h"

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/stage.h"
#include "platform/system/device.h"

namespace {

constexpr double NETWORK_CHECK_DELAY = 0.5;

}  // namespace

UtilityHelper& UtilityHelper::Get() {
    // The object is added on the first call; later ones find the instance.
    if (Exists()) return Instance();
    return Engine::Get().Tree().Survivors().AddChild("UtilityHelper").Add<UtilityHelper>();
}

void UtilityHelper::CheckNetwork() {
    _isNetworkReachable = Engine::Get().Host().Device.IsNetworkReachable();
}

Routine UtilityHelper::watchNetwork() {
    while (true) {
        CheckNetwork();
        co_await Seconds(NETWORK_CHECK_DELAY);
    }
}
