/*
 * Answers questions about single glyphs and pairs through SDL_ttf. Metrics come from a copy of the
 * font opened at 1000 pixels and are divided by that size, so an advance of 612 pixels is returned
 * as 0.612; advances and kernings are kept in maps after their first measuring. Drawing goes
 * through a second copy, whose size follows the latest request, so it leaves the metrics
 * undisturbed.
 */
#include "platform/graphics/font_file.h"

#include <algorithm>
#include <stdexcept>

#include "platform/graphics/pixel_filters.h"
#include "platform/graphics/sdl_surface.h"

namespace {

constexpr int MEASURING_SIZE = 1000;

struct GlyphMetrics {
    GlyphMetrics(TTF_Font* font, char32_t character) {
        TTF_GlyphMetrics32(font, character, &Left, &Right, nullptr, &Top, &Advance);
    }

    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Advance = 0;
};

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
    // A constructor that throws gets no destructor call, so what was opened is released here.
    close();
    throw std::runtime_error("cannot load the font " + path);
}

FontFile::~FontFile() {
    close();
}

// Fonts must be closed while the library is still up, so `TTF_Quit` comes last; it balances the
// constructor's `TTF_Init`.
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
    if (isNew)
        entry->second = static_cast<float>(GlyphMetrics(_measuring, character).Advance) / MEASURING_SIZE;
    return entry->second;
}

float FontFile::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = _kernings.try_emplace({left, right});
    if (isNew) entry->second = static_cast<float>(measureKerning(left, right)) / MEASURING_SIZE;
    return entry->second;
}

// SDL_ttf's own kerning query misses OpenType positioning, which its measuring of a text applies. So this is
// the measured width of the pair, less the width it would have side by side.
int FontFile::measureKerning(char32_t left, char32_t right) const {
    const Uint16 pair[] = {static_cast<Uint16>(left), static_cast<Uint16>(right), 0};
    int width = 0;
    // The measuring call takes 16-bit characters. One above U+FFFF changes when narrowed, and such
    // a pair gets no kerning.
    if (pair[0] != left || pair[1] != right || !HasGlyph(left) || !HasGlyph(right)) return 0;
    if (TTF_SizeUNICODE(_measuring, pair, &width, nullptr) != 0) return 0;
    const GlyphMetrics first(_measuring, left), second(_measuring, right);
    // With advances of 600 and 500 and no overhang the end is 1100; a measured width of 1070 then
    // gives -30.
    const int end = std::max(first.Right, first.Advance + std::max(second.Advance, second.Right));
    return width - (end - std::min(first.Left, 0));
}

GlyphBitmap FontFile::Glyph(char32_t character, int pixelSize) {
    if (pixelSize <= 0) return {};
    // `exchange` stores the new size and yields the old one, so the font is resized only when the
    // two differ.
    if (std::exchange(_drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(_drawing, pixelSize);

    const GlyphMetrics metrics(_drawing, character);
    const SdlPointer<SDL_Surface> line(TTF_RenderGlyph32_Blended(_drawing, character, {255, 255, 255, 255}));

    // The surface starts at the pen and the font's ascent, unless the glyph reaches beyond them.
    const Vec2 corner{static_cast<float>(std::min(metrics.Left, 0)),
                      static_cast<float>(-std::max(metrics.Top, TTF_FontAscent(_drawing)))};
    // A failed rendering gives an empty bitmap, which `Trimmed` turns into an empty glyph.
    return Trimmed({ToBitmap(line), corner});
}
