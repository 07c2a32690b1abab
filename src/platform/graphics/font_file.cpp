#include "platform/graphics/font_file.h"

#include <algorithm>
#include <stdexcept>

#include "platform/graphics/pixel_filters.h"
#include "platform/graphics/sdl_surface.h"

namespace {

constexpr int MEASURING_SIZE = 1000;

TTF_Font* openUnhinted(const std::string& path) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), MEASURING_SIZE);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

}  // namespace

FontFile::FontFile(const std::string& path) : _drawingSize(MEASURING_SIZE) {
    TTF_Init();
    _measuring = openUnhinted(path);
    _drawing = openUnhinted(path);
    if (_measuring && _drawing) return;
    close();
    throw std::runtime_error("cannot load the font " + path);
}

FontFile::~FontFile() {
    close();
}

void FontFile::close() {
    TTF_CloseFont(_drawing);
    TTF_CloseFont(_measuring);
    TTF_Quit();
}

bool FontFile::HasGlyph(char32_t character) const {
    return TTF_GlyphIsProvided32(_measuring, character) != 0;
}

float FontFile::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_measuring, character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MEASURING_SIZE;
    }
    return entry->second;
}

// SDL_ttf's own kerning query misses OpenType positioning, which its text measuring applies.
float FontFile::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = _kernings.try_emplace({left, right});
    if (isNew) {
        const int shift = pairWidth(left, right, true) - pairWidth(left, right, false);
        entry->second = static_cast<float>(shift) / MEASURING_SIZE;
    }
    return entry->second;
}

int FontFile::pairWidth(char32_t left, char32_t right, bool kerned) {
    const Uint16 pair[] = {static_cast<Uint16>(left), static_cast<Uint16>(right), 0};
    int width = 0;
    TTF_SetFontKerning(_measuring, kerned);
    TTF_SizeUNICODE(_measuring, pair, &width, nullptr);
    return width;
}

GlyphBitmap FontFile::Glyph(char32_t character, int pixelSize) {
    if (pixelSize <= 0) return {};
    if (std::exchange(_drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(_drawing, pixelSize);

    int left = 0, top = 0;
    TTF_GlyphMetrics32(_drawing, character, &left, nullptr, nullptr, &top, nullptr);
    const SdlPointer<SDL_Surface> line(TTF_RenderGlyph32_Blended(_drawing, character, {255, 255, 255, 255}));

    // The surface starts at the pen and the font's ascent, unless the glyph reaches beyond them.
    const Vec2 corner{static_cast<float>(std::min(left, 0)),
                      static_cast<float>(-std::max(top, TTF_FontAscent(_drawing)))};
    return Trimmed({ToBitmap(line), corner});
}
