/*
 * Turns a string into glyph stamps and paints them. Work runs in a chain: measure() takes the
 * letters' advances, fit() chooses a size and line breaks for a given room, stamp() places glyph
 * pictures in a box and Paint() draws them. A change marks its own stage stale and the later ones
 * follow, since measure() clears _fitted and fit() clears _stampedGeneration. Questions about size
 * or extent go through fit() first, as extent() reads whatever the last fit left.
 */
#include "engine/widgets/text.h"

#include <algorithm>

#include <limits>

#include "engine/engine.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/painter.h"

namespace {

constexpr float LINE_HEIGHT = 1.3F;
constexpr float BASELINE = 0.87F;  // below the top of a line's square, which centres the capitals in it
constexpr float SHRINK_STEP = 0.94F;
constexpr float TRACKING_PER_OUTLINE = 0.25F;  // or outlined letters would run together
constexpr float UNBOUNDED = std::numeric_limits<float>::max();

float shareBefore(Align align) {
    return align == Align::Start ? 0 : align == Align::Centre ? 0.5F : 1;
}

}  // namespace

Text::Text(const TextStyle& style, std::string_view text) : _style(style), _text(text) {
    Tint = style.Color;
}

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    _measured = false;
}

void Text::SetFace(FontFace face) {
    if (std::exchange(_face, face) != face) _measured = false;
}

void Text::FitWidth() {
    if (_widthLimit <= 0) return;
    measure();
    if (_snugWidth == 0) {
        fit({_widthLimit, Object().Size().Y});
        // One spare unit keeps rounding from wrapping the text again at its own width. It also
        // makes the result nonzero for an empty text, as zero means not worked out yet.
        _snugWidth = std::min(extent().X + 1, _widthLimit);
    }
    Object().Sized(_snugWidth, Object().Size().Y);
}

bool Text::Overflows() {
    fit(Object().Size());
    return _overflows;
}

float Text::FittedSize() {
    fit(Object().Size());
    return _size;
}

float Text::UncappedSize() {
    fit(Object().Size());
    return _uncappedSize;
}

void Text::CapSize(float size) {
    if (std::exchange(_sizeCap, size) != size) _fitted = false;
}

Rect Text::InkBox() {
    const Rect box = Object().Place().Box;
    fit(box.Size());
    return aligned(box, extent());
}

void Text::measure() {
    if (std::exchange(_measured, true)) return;
    _layout.SetText(_text, _face, _style.Outline * TRACKING_PER_OUTLINE);
    _snugWidth = 0;
    _fitted = false;
}

void Text::fit(Vec2 room) {
    // Must come first, as it clears _fitted when the text or face has changed.
    measure();
    if (std::exchange(_fitted, true) && room == _fittedRoom) return;
    _fittedRoom = room;
    _stampedGeneration = 0;

    const auto tryAt = [this, room](float size) {
        _size = size;
        _layout.Wrap(_style.Wraps ? room.X / _size : UNBOUNDED);
        const Vec2 needed = extent();
        _overflows = !_text.empty() && (needed.X > room.X + 0.5F || needed.Y > room.Y + 0.5F);
    };
    // With size 40 and minimum 28 it tries 40, 37.6, 35.3, 33.2, 31.2, 29.4 and then 28, where it
    // stops even if the text still overflows.
    for (tryAt(_style.Size); _overflows && _size > _style.MinSize;)
        tryAt(std::max(_size * SHRINK_STEP, _style.MinSize));
    // Noted before the cap is applied, so that SameTextSize can read it every frame without its
    // own caps pulling it down.
    _uncappedSize = _size;
    if (_size > _sizeCap) tryAt(std::max(_sizeCap, _style.MinSize));
    if (_style.Wraps && _style.Horizontal == Align::Centre && !_overflows) _layout.Balance(room.X / _size);
}

// Three lines at size 40 take (1 + 2 * 1.3) * 40 = 144 units. It needs at least one line, which
// Wrap() gives even for an empty text.
Vec2 Text::extent() const {
    return Vec2{_layout.Width(), 1 + LINE_HEIGHT * static_cast<float>(_layout.Lines().size() - 1)} * _size;
}

// Y grows upwards, so the vertical share is turned round: a text 40 high in a box 100 high gets 60
// units below it for Start and none for End.
Rect Text::aligned(const Rect& box, Vec2 size) const {
    const Vec2 share{shareBefore(_style.Horizontal), 1 - shareBefore(_style.Vertical)};
    const Vec2 corner = box.Min + (box.Size() - size) * share;
    return {corner, corner + size};
}

void Text::Paint(Painter& painter, const PaintState& state) {
    if (_text.empty() || !painter.IsInView(state.Place)) return;
    fit(state.Place.Box.Size());
    stamp(painter, state.Place.Box, state.Density);

    const Rgba outline = shade(_style.OutlineColor, state.Alpha * Tint.A, state.Grey);
    const Rgba fill = shade(Tint, state.Alpha, state.Grey);
    for (std::size_t i = ShowsOutline ? 0 : _outlineStamps; i < _stamps.size(); ++i) {
        painter.Add(_stamps[i].Pixels, _stamps[i].Box, state.Place.ToScreen,
                    i < _outlineStamps ? outline : fill);
    }
}

void Text::stamp(Painter& painter, const Rect& box, float density) {
    const Atlas& atlas = Engine::Get().Atlas();
    const int generation = atlas.Generation();
    // While the atlas is stretching, a new density does not count as a change.
    if (atlas.IsStretching() && _stampedDensity > 0) density = _stampedDensity;
    const auto isCurrent = [&atlas](const Stamp& stamp) { return atlas.IsCurrent(stamp.Pixels); };
    if (generation == _stampedGeneration && density == _stampedDensity && box == _stampedBox &&
        std::ranges::all_of(_stamps, isCurrent))
        return;
    _stampedGeneration = generation;
    _stampedDensity = density;
    _stampedBox = box;

    // All outlines go first, or each would cover the edge of the letter before it.
    _freshStamps.clear();
    if (_style.Outline > 0) stampLines(box, density, _style.Outline);
    const std::size_t outlines = _freshStamps.size();
    stampLines(box, density, _style.Weight);

    // A text shows once all its glyphs are there. Until then what it showed before stands in, while the
    // atlas still holds that.
    if (std::ranges::any_of(_freshStamps, [](const Stamp& stamp) { return stamp.Pixels.Texture == 0; })) {
        painter.NotePending();
        // Makes the next Paint() try again.
        _stampedGeneration = 0;
        if (!std::ranges::all_of(_stamps, [&atlas](const Stamp& stamp) { return atlas.Holds(stamp.Pixels); }))
            _stamps.clear();
        return;
    }
    // Stamps and outline count change together, as Paint() uses the count to tell outlines from
    // letters. Swapping also keeps the old buffer for the next round.
    std::swap(_stamps, _freshStamps);
    _outlineStamps = outlines;
}

void Text::stampLines(const Rect& box, float density, float outline) {
    Fonts& fonts = Engine::Get().Fonts();
    float baseline = aligned(box, extent()).Max.Y - BASELINE * _size;
    for (const TextLayout::Line& line : _layout.Lines()) {
        const float left = aligned(box, {line.Width * _size, 0}).Min.X;
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            if (_layout.Character(i) == ' ') continue;
            const Fonts::Glyph& glyph = fonts.Find(_face, _layout.Character(i), _size * density, outline);
            const Vec2 pen{left + (_layout.PenAt(i) - _layout.PenAt(line.Begin)) * _size, baseline};
            _freshStamps.push_back(
                {glyph.Pixels, {pen + glyph.Box.Min * _size, pen + glyph.Box.Max * _size}});
        }
        baseline -= LINE_HEIGHT * _size;
    }
}

// All sizes are read before any cap is set: texts that would fit at 40, 35.3 and 37.6 are all
// capped at 35.3.
void SameTextSize::OnUpdate(float /*deltaTime*/) {
    float size = UNBOUNDED;
    for (Text* text : _texts) size = std::min(size, text->UncappedSize());
    for (Text* text : _texts) text->CapSize(size);
}
