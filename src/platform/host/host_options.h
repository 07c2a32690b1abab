#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/geometry.h"
#include "platform/system/network_routes.h"

// What both hosts are started with.
struct HostOptions {
    std::string DataDir;
    std::uint64_t Seed = 1;
    PixelSize Size{1280, 720};
    NetworkReach Network = NetworkReach::On;  // where a script decides, as in the tests, it stays on
    bool Offline = false;                     // wins over `Network`
    bool Development = false;
};

inline constexpr int SMALLEST_SCREEN_SIDE = 64;
inline constexpr int LARGEST_SCREEN_SIDE = 8192;

// Reads "1280x720"; nothing for any other form, or a side outside the limits above.
std::optional<PixelSize> ParseScreenSize(std::string_view text);
