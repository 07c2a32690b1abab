/*
 * Reads a screen size by splitting at the first cross and holding both sides to the same limits.
 */
#include "platform/host/host_options.h"

#include <charconv>

namespace {

std::optional<int> parseScreenSide(std::string_view text) {
    int side = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The whole part must be consumed, so "720p" fails, and so does "1280x720x2", whose height
    // part is "720x2".
    if (error != std::errc{} || stop != text.data() + text.size()) return std::nullopt;
    if (side < SMALLEST_SCREEN_SIDE || side > LARGEST_SCREEN_SIDE) return std::nullopt;
    return side;
}

}  // namespace

std::optional<PixelSize> ParseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = parseScreenSide(text.substr(0, cross));
    const auto height = parseScreenSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return PixelSize{*width, *height};
}
