/*
 * Draws SVG pictures with SDL2_image and passes glyph requests on to one of two fonts. A picture's
 * text is first given the wanted size, then rasterized, copied into a bitmap and bled at its
 * edges.
 */
#include "platform/graphics/sdl_rasterizer.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <string>

#include "platform/files/resources.h"
#include "platform/graphics/font_file.h"
#include "platform/graphics/pixel_filters.h"
#include "platform/graphics/sdl_surface.h"

namespace {

// SDL2_image only scales in proportion, but it stretches the view box over the root's width and height, and
// of two attributes with one name it takes the later.
std::string withRootSize(std::string_view svg, PixelSize size) {
    // Without a root the inner search yields `npos`, and so does the outer one. A root with a view
    // box of 0 0 8 8 and a size of 16 by 32 gains width 16 and height 32 after its own attributes.
    const std::size_t rootEnd = svg.find('>', svg.find("<svg"));
    if (rootEnd == std::string_view::npos) return {};
    return fmt::format(R"({} width="{}" height="{}" preserveAspectRatio="none"{})", svg.substr(0, rootEnd),
                       size.Width, size.Height, svg.substr(rootEnd));
}

}  // namespace

SdlRasterizer::SdlRasterizer(const Resources& resources)
    : _rounded(std::make_unique<FontFile>(resources.PathOf("fonts/Comfortaa-Bold.ttf"))),
      _chinese(std::make_unique<FontFile>(resources.PathOf("fonts/wqy-microhei.ttc"))) {}

// Defined here because destroying the font pointers needs the complete `FontFile`, which the
// header only declares.
SdlRasterizer::~SdlRasterizer() = default;

Bitmap RasterizeSvg(std::string_view svg, PixelSize size) {
    const std::string sized = withRootSize(svg, size);
    if (sized.empty() || size.Width <= 0 || size.Height <= 0) return {};

    // The stream reads `sized` in place, so the string must live until the stream is closed.
    SDL_RWops* stream = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    Bitmap picture = ToBitmap(SdlPointer<SDL_Surface>(IMG_LoadSVG_RW(stream)));
    SDL_RWclose(stream);
    // A failed load leaves an empty picture, which passes through here untouched.
    BleedColours(picture);
    return picture;
}

Bitmap SdlRasterizer::Picture(std::string_view svg, PixelSize size) {
    return RasterizeSvg(svg, size);
}

bool SdlRasterizer::HasGlyph(FontFace face, char32_t character) {
    return font(face).HasGlyph(character);
}

float SdlRasterizer::Advance(FontFace face, char32_t character) {
    return font(face).Advance(character);
}

float SdlRasterizer::Kerning(FontFace face, char32_t left, char32_t right) {
    // Chinese characters stand on a fixed grid.
    return face == FontFace::Chinese ? 0 : _rounded->Kerning(left, right);
}

GlyphBitmap SdlRasterizer::Glyph(FontFace face, char32_t character, int pixelSize, int outline) {
    // An outline of 0 returns the glyph as drawn.
    return Fattened(font(face).Glyph(character, pixelSize), outline);
}

FontFile& SdlRasterizer::font(FontFace face) {
    return face == FontFace::Chinese ? *_chinese : *_rounded;
}
