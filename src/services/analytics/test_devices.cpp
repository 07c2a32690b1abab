/*
 * Matches an advertising id against the account settings' list; IsThisDevice() asks the device for
 * its id on each call.
 */
#include "services/analytics/test_devices.h"

#include <algorithm>
#include <cctype>

#include "engine/engine.h"
#include "platform/system/device.h"
#include "services/outside_services.h"

bool TestDevices::IsTestDevice(std::string_view advertisingId) {
    // The letters are unsigned because std::tolower is undefined for negative values other than
    // EOF.
    const auto sameLetter = [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    };
    const auto isListed = [&](const TestDevice& device) {
        return std::ranges::equal(device.Id, advertisingId, sameLetter);
    };
    // Without the first check, an empty id would match a listed entry whose id is empty.
    return !advertisingId.empty() && std::ranges::any_of(OutsideServices::Accounts().TestDevices, isListed);
}

bool TestDevices::IsThisDevice() {
    return IsTestDevice(Engine::Get().Host().Device.AdvertisingIdentifier());
}
