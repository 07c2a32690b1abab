#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/graphics/atlas.h"
#include "engine/graphics/graphic.h"
#include "engine/widgets/text_layout.h"

enum class Align { Start, Centre, End };

struct TextStyle {
    float Size = 40;
    ::Color Color;
    float Weight = 0;  // these two fatten the letters, by fractions of the size
    float Outline = 0;
    ::Color OutlineColor{0, 0, 0};
    Align Horizontal = Align::Centre;
    Align Vertical = Align::Centre;
    bool Wraps = true;
    float MinSize = 28;  // a text that does not fit shrinks, down to this

    template <class T>
    constexpr TextStyle With(T TextStyle::*member, T value) const {
        TextStyle style = *this;
        style.*member = value;
        return style;
    }

    constexpr TextStyle Sized(float size) const { return With(&TextStyle::Size, size); }
    constexpr TextStyle Colored(::Color color) const { return With(&TextStyle::Color, color); }
    constexpr TextStyle Aligned(Align align) const { return With(&TextStyle::Horizontal, align); }
    constexpr TextStyle OneLine() const { return With(&TextStyle::Wraps, false); }
};

// Shows a text in its object's rectangle, wrapped and shrunk to fit. Setting the text it already has
// costs one comparison, so views may do that every frame.
class Text : public Graphic {
public:
    explicit Text(const TextStyle& style, std::string_view text = {});

    const std::string& Value() const { return _text; }
    void SetText(std::string_view text);
    void SetFace(FontFace face);

    // In a row or column the object is made as wide as its text, up to `limit`.
    void FitWidthUpTo(float limit) { _widthLimit = limit; }
    void FitWidth() override;

    // Whether it is too large for its rectangle even at its smallest size.
    bool Overflows();

    // The size it is shown at, and the part of its rectangle that its lines cover.
    float FittedSize();
    Rect InkBox();

    // The size it would be shown at without a cap, and a cap on that, for texts that are meant to look
    // alike: a text never grows past its cap, and shrinks below it as it must.
    float UncappedSize();
    void CapSize(float size);

    void Paint(Painter& painter, const PaintState& state) override;

    // An outline shows through letters that are fading, so it can be left out meanwhile.
    bool ShowsOutline = true;

private:
    struct Stamp {
        Region Pixels;
        Rect Box;
    };

    void measure();
    void fit(Vec2 room);
    Vec2 extent() const;
    Rect aligned(const Rect& box, Vec2 size) const;
    void stamp(Painter& painter, const Rect& box, float density);
    void stampLines(const Rect& box, float density, float outline);

    TextStyle _style;
    std::string _text;
    FontFace _face = FontFace::Rounded;
    float _widthLimit = 0;

    // Three stages, each redone only when what it was made from has changed.
    TextLayout _layout;
    float _snugWidth = 0;  // in a row; zero until it is asked for
    bool _measured = false;

    Vec2 _fittedRoom;
    float _size = 0;
    float _uncappedSize = 0;
    float _sizeCap = std::numeric_limits<float>::max();
    bool _overflows = false;
    bool _fitted = false;

    std::vector<Stamp> _stamps;
    std::vector<Stamp> _freshStamps;
    std::size_t _outlineStamps = 0;
    Rect _stampedBox;
    float _stampedDensity = 0;
    int _stampedGeneration = 0;
};

// Texts that are shown at one size, the largest at which each of them fits, such as the labels of a column.
class SameTextSize : public Component {
public:
    explicit SameTextSize(std::vector<Text*> texts) : _texts(std::move(texts)) {}

protected:
    void OnUpdate(float deltaTime) override;

private:
    std::vector<Text*> _texts;
};
