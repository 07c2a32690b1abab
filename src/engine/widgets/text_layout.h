#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/rasterizer.h"

// Replaces `characters` with those of a UTF-8 text.
void DecodeUtf8(std::string_view text, std::u32string& characters);

// A text measured and broken into lines. Lengths are fractions of the font size.
class TextLayout {
public:
    struct Line {
        std::size_t Begin;
        std::size_t End;
        float Width;
    };

    // `tracking` is extra room after each character.
    void SetText(std::string_view text, FontFace face, float tracking = 0);

    // Breaks at line feeds, and at spaces, hyphens and between Chinese characters to keep within `width`.
    // A word wider than that stands alone on its line.
    void Wrap(float width);

    // Evens out the lines that `Wrap(width)` has made, so that no word is left alone. Two lines part between
    // clauses if they can.
    void Balance(float width);

    const std::vector<Line>& Lines() const { return _lines; }
    float Width() const;

    char32_t Character(std::size_t index) const { return _characters[index]; }

    // From the start of the text, as if it were one line.
    float PenAt(std::size_t index) const { return _pens[index]; }

private:
    bool breakBetweenClauses(float width);
    bool mayBreakBefore(std::size_t index) const;
    void addLine(std::size_t begin, std::size_t end);

    std::u32string _characters;
    std::vector<float> _pens;
    std::vector<Line> _lines;
};
