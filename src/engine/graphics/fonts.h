#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/graphics/atlas.h"
#include "platform/graphics/rasterizer.h"

class Pictures;

// The two fonts' metrics and glyphs. A character that the face asked for lacks comes from the other.
// Lengths are fractions of the font size. Glyphs are drawn beside the pictures, off the frame: one that is
// on its way has pixels that are pending.
class Fonts {
public:
    // `Box` lies around the pen on the baseline, y up.
    struct Glyph {
        Region Pixels;
        Rect Box;
    };

    Fonts(Rasterizer& rasterizer, Atlas& atlas, Pictures& pictures)
        : _rasterizer(rasterizer), _atlas(atlas), _pictures(pictures) {}

    bool CanShow(char32_t character) { return metrics(FontFace::Rounded, character).Exists; }
    float Advance(FontFace face, char32_t character) { return metrics(face, character).Advance; }
    float Kerning(FontFace face, char32_t left, char32_t right);

    // For a text `screenSize` pixels high, with an outline of that fraction of its size.
    const Glyph& Find(FontFace face, char32_t character, float screenSize, float outline);

private:
    struct Metrics {
        FontFace Face;
        float Advance;
        bool Exists;
    };

    const Metrics& metrics(FontFace face, char32_t character);

    Rasterizer& _rasterizer;
    Atlas& _atlas;
    Pictures& _pictures;
    std::unordered_map<std::uint64_t, Metrics> _metrics;
    std::unordered_map<std::uint64_t, float> _kernings;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    int _generation = 0;
};
