/*
 * Parses hex colour text strictly: a stray character or another length gives nothing.
 */
#include "engine/graphics/color.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view html) {
    if (html.starts_with('#')) html.remove_prefix(1);
    std::uint32_t bits = 0;
    const char* end = html.data() + html.size();
    if (std::from_chars(html.data(), end, bits, 16).ptr != end) return std::nullopt;
    if (html.size() == 6) return Hex(bits);
    // The last byte is alpha: "ff000080" is red at 128 / 255, about 0.5.
    if (html.size() == 8) return Hex(bits >> 8).WithAlpha(static_cast<float>(bits & 0xff) / 255);
    return std::nullopt;
}
