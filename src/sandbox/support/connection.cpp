/*
 * Judges the connection when the delay has passed, so a failure that begins during the wait still
 * counts.
 */
#include "sandbox/support/connection.h"

#include <utility>

#include "platform/system/device.h"
#include "sandbox/support/delayed_calls.h"

bool Connection::IsUp() const {
    return !IsFailing && _around.Device.IsNetworkReachable();
}

void Connection::Call(std::function<void(bool)> arrived) const {
    _around.Later.After(Delay, [this, arrived = std::move(arrived)] { arrived(IsUp()); });
}
