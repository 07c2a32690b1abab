#pragma once

#include <string_view>

// The maker's own devices, from the account settings. On them attribution runs in its sandbox, and revenue
// stays out of the figures.
namespace TestDevices {

// Compares advertising ids without regard to case. An empty id is nobody's.
bool IsTestDevice(std::string_view advertisingId);

bool IsThisDevice();

}  // namespace TestDevices
