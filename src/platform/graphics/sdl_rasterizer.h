#pragma once

#include <memory>

#include "platform/graphics/rasterizer.h"

class FontFile;
class Resources;

// The picture stretched to exactly `size`; an empty bitmap when the text is no SVG. It needs no fonts.
Bitmap RasterizeSvg(std::string_view svg, PixelSize size);

// Pictures by SDL2_image and glyphs by SDL2_ttf. It needs no display.
class SdlRasterizer : public Rasterizer {
public:
    // Throws when a font is missing from the resources.
    explicit SdlRasterizer(const Resources& resources);
    ~SdlRasterizer() override;

    Bitmap Picture(std::string_view svg, PixelSize size) override;

    bool HasGlyph(FontFace face, char32_t character) override;
    float Advance(FontFace face, char32_t character) override;
    float Kerning(FontFace face, char32_t left, char32_t right) override;
    GlyphBitmap Glyph(FontFace face, char32_t character, int pixelSize, int outline) override;

private:
    FontFile& font(FontFace face);

    std::unique_ptr<FontFile> _rounded;
    std::unique_ptr<FontFile> _chinese;
};
