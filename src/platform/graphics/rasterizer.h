#pragma once

#include <string_view>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/geometry.h"

enum class FontFace { Rounded, Chinese };

// A white glyph. `Offset` leads from the pen on the baseline to the bitmap's top left corner, y down.
struct GlyphBitmap {
    Bitmap Pixels;
    Vec2 Offset;
};

// Turns vector pictures and glyphs into pixels.
class Rasterizer {
public:
    virtual ~Rasterizer() = default;

    // The picture stretched to exactly `size`; an empty bitmap when the text is no SVG. Several threads may
    // ask for pictures at once.
    virtual Bitmap Picture(std::string_view svg, PixelSize size) = 0;

    virtual bool HasGlyph(FontFace face, char32_t character) = 0;

    // Unhinted metrics, as fractions of the font size, so that a text wraps alike at every resolution.
    virtual float Advance(FontFace face, char32_t character) = 0;
    virtual float Kerning(FontFace face, char32_t left, char32_t right) = 0;

    // With an `outline` of so many pixels the glyph is solid and fattened by that much on every side.
    virtual GlyphBitmap Glyph(FontFace face, char32_t character, int pixelSize, int outline) = 0;
};
