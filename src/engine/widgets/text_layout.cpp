/*
 * Measures a text once and breaks it into lines as often as asked. SetText() stores the decoded
 * characters and a running pen position for each, so the width of a stretch is the difference of
 * two pens and Wrap() can try many widths without asking the fonts again. Balance() relies on
 * that, and expects Wrap() to have run first with the same width.
 */
#include "engine/widgets/text_layout.h"

#include <algorithm>
#include <bit>

#include "engine/engine.h"
#include "engine/graphics/fonts.h"

namespace {

constexpr std::u32string_view NEVER_STARTS_A_LINE = U"，。、！？：；）》」』”…!?:;,.)%»";
constexpr std::u32string_view ENDS_A_CLAUSE = U"，。！？：；!?:;,.";
constexpr std::u32string_view NEVER_ENDS_A_LINE = U"（《「『“(«";

bool isChinese(char32_t character) {
    return character >= 0x2e80;
}

// Kerning would tuck a decimal point or a slash under its digit.
bool mayKern(char32_t left, char32_t right) {
    const auto isDigit = [](char32_t character) { return character >= '0' && character <= '9'; };
    return !isDigit(left) && !isDigit(right);
}

}  // namespace

void DecodeUtf8(std::string_view text, std::u32string& characters) {
    characters.clear();
    for (const char signedByte : text) {
        const auto byte = static_cast<unsigned char>(signedByte);
        const int ones = std::countl_one(byte);
        if (ones != 1) {
            // The count of leading ones gives the mask for the payload: é is 0xC3 0xA9, where the
            // first byte leaves 3 and the second makes it 3 << 6 | 0x29 = 0xE9.
            characters.push_back(byte & (0x7f >> ones));
        } else if (!characters.empty()) {
            characters.back() = (characters.back() << 6 | (byte & 0x3f)) & 0x1fffff;
        }
    }
}

void TextLayout::SetText(std::string_view text, FontFace face, float tracking) {
    DecodeUtf8(text, _characters);
    // The narrow no-break space of French would otherwise be as wide as a Chinese character.
    std::replace(_characters.begin(), _characters.end(), U'\u202f', U'\u00a0');
    Fonts& fonts = Engine::Get().Fonts();
    // There is one more pen than characters: _pens[i] is where character i starts, and the last is
    // the whole length.
    _pens.assign(1, 0);
    for (std::size_t i = 0; i < _characters.size(); ++i) {
        const char32_t character = _characters[i];
        float advance = character == '\n' ? 0 : fonts.Advance(face, character) + tracking;
        if (i + 1 < _characters.size() && mayKern(character, _characters[i + 1]))
            advance += fonts.Kerning(face, character, _characters[i + 1]);
        _pens.push_back(_pens.back() + advance);
    }
}

// Leaves at least one line, even for an empty text. With "aa bb", each character 1 wide and a
// width of 4, the second b reaches 5, so the line is closed at the break before the first b and
// trimmed to "aa".
void TextLayout::Wrap(float width) {
    _lines.clear();
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < _characters.size(); ++i) {
        if (_characters[i] == '\n') {
            addLine(begin, i);
            begin = i + 1;
            continue;
        }
        if (i > begin && mayBreakBefore(i)) lastBreak = i;
        if (_characters[i] != ' ' && _pens[i + 1] - _pens[begin] > width && lastBreak > begin) {
            addLine(begin, lastBreak);
            begin = lastBreak;
        }
    }
    addLine(begin, _characters.size());
}

void TextLayout::Balance(float width) {
    constexpr float PRECISION = 0.25F;
    const std::size_t count = _lines.size();
    if (count < 2 || (count == 2 && breakBetweenClauses(width))) return;
    // Halves in on the narrowest width that still gives no more than `count` lines. For a widest
    // line of 10 it starts between 5.125 and 10.25 and tries 7.69 first.
    float enough = Width() + PRECISION;
    for (float tooLittle = enough / 2; enough - tooLittle > PRECISION;) {
        const float tried = (enough + tooLittle) / 2;
        Wrap(tried);
        (_lines.size() > count ? tooLittle : enough) = tried;
    }
    // The last try may have been too narrow.
    Wrap(enough);
}

bool TextLayout::breakBetweenClauses(float width) {
    constexpr float LONGEST_SHARE = 0.75F;
    if (_characters.find('\n') != std::u32string::npos) return false;
    const float whole = _pens.back();
    // Neither part may be longer than this: a whole of 12 in a width of 10 allows 9, so a clause
    // ending at 2 leaves 10 and is refused, while one ending at 7 is preferred to one at 4.
    float best = std::min(width, whole * LONGEST_SHARE);
    std::size_t place = 0;
    for (std::size_t i = 2; i < _characters.size(); ++i) {
        const std::size_t end = _characters[i - 1] == ' ' ? i - 1 : i;
        const float longer = std::max(_pens[end], whole - _pens[i]);
        if (longer > best || !mayBreakBefore(i)) continue;
        if (ENDS_A_CLAUSE.find(_characters[end - 1]) == std::u32string_view::npos) continue;
        best = longer;
        place = i;
    }
    if (place == 0) return false;
    _lines.clear();
    addLine(0, place);
    addLine(place, _characters.size());
    return true;
}

float TextLayout::Width() const {
    float widest = 0;
    for (const Line& line : _lines) widest = std::max(widest, line.Width);
    return widest;
}

bool TextLayout::mayBreakBefore(std::size_t index) const {
    const char32_t before = _characters[index - 1];
    const char32_t after = _characters[index];
    if (after == ' ' || NEVER_STARTS_A_LINE.find(after) != std::u32string_view::npos) return false;
    // French sets a space inside its quotation marks.
    const char32_t lastShown = before == ' ' && index > 1 ? _characters[index - 2] : before;
    if (NEVER_ENDS_A_LINE.find(lastShown) != std::u32string_view::npos) return false;
    // A hyphen at the start or after a space, as in "-5", keeps hold of what follows it.
    const bool afterHyphen = before == '-' && index > 1 && _characters[index - 2] != ' ';
    return before == ' ' || afterHyphen || isChinese(before) || isChinese(after);
}

void TextLayout::addLine(std::size_t begin, std::size_t end) {
    while (end > begin && _characters[end - 1] == ' ') --end;
    _lines.push_back({begin, end, _pens[end] - _pens[begin]});
}
