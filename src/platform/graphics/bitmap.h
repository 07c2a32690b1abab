#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One pixel, with straight (not premultiplied) alpha.
struct Rgba {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    constexpr bool operator==(const Rgba&) const = default;
};

// Pixels in memory, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Rgba fill = {})
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

    Rgba& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    const Rgba& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }

    int RowBytes() const { return Width * static_cast<int>(sizeof(Rgba)); }

    int Width = 0;
    int Height = 0;
    std::vector<Rgba> Pixels;
};
