#pragma once

#include <string>

// Small things that many views need.
namespace Utility {

// A countdown in the current language: "1h:2m:5s", "1h:5s", "45s".
std::string SecondsToString(double seconds);

// As it was at most half a second ago.
bool IsNetworkReachable();

}  // namespace Utility
