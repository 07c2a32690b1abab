#include "engine/graphics/fonts.h"

#include <utility>

#include "engine/graphics/pictures.h"

namespace {

std::uint64_t glyphKey(FontFace face, char32_t character, std::uint64_t variant = 0) {
    return variant << 33 | static_cast<std::uint64_t>(face) << 32 | character;
}

// Glyphs are set between pixels, so that spacing stays even. At twice their size, filtering averages
// them down as sharp as if they had been drawn in place; large ones are sharp enough without.
int glyphRasterSize(float screenSize) {
    constexpr float LARGE = 128;
    constexpr float STEPS_PER_OCTAVE = 4;
    const float wanted = std::clamp(std::max(screenSize, std::min(2 * screenSize, LARGE)), 8.F, 400.F);
    return static_cast<int>(std::exp2(std::round(std::log2(wanted) * STEPS_PER_OCTAVE) / STEPS_PER_OCTAVE));
}

// Glyphs up to this size are drawn in well under a millisecond.
constexpr int SMALL_GLYPH = 128;

}  // namespace

float Fonts::Kerning(FontFace face, char32_t left, char32_t right) {
    const auto [entry, isNew] = _kernings.try_emplace(glyphKey(face, left, right), 0.F);
    if (isNew && metrics(face, left).Face == metrics(face, right).Face) {
        entry->second = _rasterizer.Kerning(metrics(face, left).Face, left, right);
    }
    return entry->second;
}

const Fonts::Glyph& Fonts::Find(FontFace face, char32_t character, float screenSize, float outline) {
    if (std::exchange(_generation, _atlas.Generation()) != _atlas.Generation()) _glyphs.clear();

    face = metrics(face, character).Face;
    const int size = glyphRasterSize(screenSize);
    const int rim = static_cast<int>(std::ceil(outline * static_cast<float>(size)));
    const std::uint64_t key = glyphKey(face, character, size << 10 | rim);
    const auto [entry, isNew] = _glyphs.try_emplace(key);
    // Its pixels may also be gone with a page that the atlas gave to others.
    const Region& pixels = entry->second.Pixels;
    if (isNew || (!Pictures::IsPending(pixels) && !_atlas.IsCurrent(pixels))) {
        entry->second = {};
        // The glyph's entry may be gone by the time its pixels come, with an atlas that started afresh.
        _pictures.DrawAside(
            [&rasterizer = _rasterizer, face, character, size, rim] {
                return rasterizer.Glyph(face, character, size, rim);
            },
            [this, key, size](const Region& pixels, Vec2 offset, PixelSize drawn) {
                const auto waiting = _glyphs.find(key);
                if (waiting == _glyphs.end()) return;
                const Vec2 extent{static_cast<float>(drawn.Width), static_cast<float>(drawn.Height)};
                const Vec2 corner{offset.X, -offset.Y - extent.Y};
                const auto em = static_cast<float>(size);
                waiting->second = {pixels, {corner / em, (corner + extent) / em}};
            },
            size <= SMALL_GLYPH);
    }
    return entry->second;
}

const Fonts::Metrics& Fonts::metrics(FontFace face, char32_t character) {
    const auto [entry, isNew] = _metrics.try_emplace(glyphKey(face, character));
    if (isNew) {
        const FontFace other = face == FontFace::Rounded ? FontFace::Chinese : FontFace::Rounded;
        if (!_rasterizer.HasGlyph(face, character)) face = other;
        entry->second = {face, _rasterizer.Advance(face, character), _rasterizer.HasGlyph(face, character)};
    }
    return entry->second;
}
