#include "engine/graphics/bitmap_filters.h"

#include "engine/graphics/color.h"

namespace {

Color colorOf(Rgba pixel) {
    return Color{static_cast<float>(pixel.R), static_cast<float>(pixel.G), static_cast<float>(pixel.B),
                 static_cast<float>(pixel.A)} *
           (1.F / 255);
}

// Averages along the rows and swaps the axes, so that twice is a box blur the right way up.
Bitmap blurRowsAndTranspose(const Bitmap& source, int radius) {
    Bitmap result(source.Height, source.Width);
    for (int y = 0; y < source.Height; ++y) {
        for (int x = 0; x < source.Width; ++x) {
            Color sum{0, 0, 0, 0};
            for (int near = x - radius; near <= x + radius; ++near) {
                sum = sum + colorOf(source.At(std::clamp(near, 0, source.Width - 1), y));
            }
            result.At(y, x) = (sum * (1.F / static_cast<float>(2 * radius + 1))).Bytes();
        }
    }
    return result;
}

}  // namespace

void Blur(Bitmap& bitmap, int radius) {
    // Two box blurs are as good as a bell curve to the eye.
    for (int pass = 0; pass < 4; ++pass) bitmap = blurRowsAndTranspose(bitmap, radius);
}

void TurnGrey(Bitmap& bitmap) {
    for (Rgba& pixel : bitmap.Pixels) pixel = colorOf(pixel).Greyed().Bytes();
}

Bitmap WithBorder(const Bitmap& bitmap) {
    Bitmap result(bitmap.Width + 2, bitmap.Height + 2);
    for (int y = 0; y < result.Height; ++y) {
        const Rgba* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.Height - 1));
        std::copy_n(row, bitmap.Width, &result.At(1, y));
        result.At(0, y) = row[0];
        result.At(result.Width - 1, y) = row[bitmap.Width - 1];
    }
    return result;
}
