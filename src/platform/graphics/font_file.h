#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/graphics/rasterizer.h"

// One font, opened twice: very large for its metrics, so that rounding to pixels does not show in them, and
// at whatever size was last asked for to draw its glyphs.
class FontFile {
public:
    // Throws when the file is no font.
    explicit FontFile(const std::string& path);
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile();

    bool HasGlyph(char32_t character) const;
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);
    GlyphBitmap Glyph(char32_t character, int pixelSize);

private:
    int measureKerning(char32_t left, char32_t right) const;
    void close();

    TTF_Font* _measuring = nullptr;
    TTF_Font* _drawing = nullptr;
    int _drawingSize;
    std::unordered_map<char32_t, float> _advances;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
};
