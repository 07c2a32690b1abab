/*
 * Keeps a colour as four floats, nominally 0 to 1, made from hex digits and turned into bytes for
 * drawing. Arithmetic may leave that range, since only Bytes clamps.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/graphics/bitmap.h"

struct Color {
    static constexpr Color Hex(std::uint32_t rgb) {
        const auto part = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        // Alpha keeps its default of 1; bits above the lowest 24 are dropped.
        return {part(16), part(8), part(0)};
    }

    // Reads "rrggbb" or "rrggbbaa", with or without a leading "#".
    static std::optional<Color> Parse(std::string_view html);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    // The warm grey of what cannot be pressed.
    constexpr Color Greyed() const {
        // Black rises to 0.12, while white keeps 1 in red alone.
        const float light = 0.12F + 0.88F * (0.3F * R + 0.59F * G + 0.11F * B);
        return {light, light * 0.965F, light * 0.955F, A};
    }

    constexpr Rgba Bytes() const {
        // Adding 0.5 makes the cast round to nearest: 0.5 becomes 128, not 127.
        const auto byte = [](float part) {
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is not constexpr
            return static_cast<std::uint8_t>(std::clamp(part, 0.F, 1.F) * 255 + 0.5F);
        };
        return {byte(R), byte(G), byte(B), byte(A)};
    }

    constexpr Color operator+(Color other) const {
        return {R + other.R, G + other.G, B + other.B, A + other.A};
    }
    constexpr Color operator-(Color other) const {
        return {R - other.R, G - other.G, B - other.B, A - other.A};
    }
    // Alpha is scaled too: half of an opaque colour is half transparent.
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    constexpr bool operator==(const Color&) const = default;

    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;
};
