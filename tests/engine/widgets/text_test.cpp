/*
 * Checks how text is broken into lines, shrunk to its box and placed on the screen. The tests of
 * line breaking use TextLayout alone and compare the lines as one string, with widths in multiples
 * of the font size. The others show a label and measure it, either by its own ink box or by its
 * colours in a screenshot.
 */
#include "engine/widgets/text.h"

#include "engine/pixels.h"
#include "support/engine_test.h"

namespace {

class Lettering : public EngineTest {
protected:
    Text& Label(const TextStyle& style, std::string_view text, Vec2 size) {
        return Canvas().AddChild().Sized(size).Add<Text>(style, text);
    }

    // The lines, with a bar between them.
    static std::u32string Wrapped(std::string_view text, float width, bool balanced = false) {
        TextLayout layout;
        layout.SetText(text, FontFace::Rounded);
        layout.Wrap(width);
        if (balanced) layout.Balance(width);
        std::u32string lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            for (std::size_t i = line.Begin; i < line.End; ++i) lines += layout.Character(i);
            lines += '|';
        }
        // Drops the last bar. If there were no lines at all, the subtraction would wrap round to a
        // huge count, and substr would still return the empty string.
        return lines.substr(0, lines.size() - 1);
    }
};

TEST_F(Lettering, LinesBreakWhereEachLanguageAllows) {
    // A width of 0 forces a break wherever one is allowed, so those rows show which places are
    // not: before a minus sign's digit, or inside French quotation marks and before the mark that
    // follows them.
    const struct {
        const char* Text;
        float Width;
        const char32_t* Lines;
    } cases[] = {
        {"a cat and a dog", 5, U"a cat and|a dog"},
        {"one\n\ntwo", 100, U"one||two"},
        {"Привет, котёнок", 0, U"Привет,|котёнок"},
        {"Bonus-Zeit -5", 0, U"Bonus-|Zeit|-5"},
        {"dis « oui » !", 0, U"dis|« oui » !"},
        {"欢迎回来，小猫咪", 4.5F, U"欢迎回|来，小猫|咪"},
        {"", 5, U""},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(Wrapped(text, width), lines) << text;
}

TEST_F(Lettering, BalancedLinesAreEvenAndPartBetweenClauses) {
    EXPECT_EQ(Wrapped("one one one one", 7, true), U"one one|one one");
    // The break after the colon wins although it leaves two words against four.
    EXPECT_EQ(Wrapped("one one: one one one one", 10, true), U"one one:|one one one one");
    // A comma after a single short word does not win: breaking there would leave "Oh," alone, so
    // evenness decides.
    EXPECT_EQ(Wrapped("Oh, one one one one one", 11, true), U"Oh, one one|one one one");
    EXPECT_EQ(Wrapped("欢迎回来，小猫咪", 6.5F, true), U"欢迎回来，|小猫咪");
}

TEST_F(Lettering, ATextShrinksToFitAndOwnsUpWhenItCannot) {
    Text& text = Label({.Size = 80, .MinSize = 30}, "Hi", {300, 100});
    EXPECT_EQ(text.FittedSize(), 80);

    text.SetText("Welcome back, friend");
    EXPECT_FALSE(text.Overflows());
    // The text has to shrink, but no further than needed; a fall straight to the minimum of 30
    // would fail here.
    EXPECT_GT(text.FittedSize(), 35);
    EXPECT_LE(text.InkBox().Width(), 300.5);
    EXPECT_LE(text.InkBox().Height(), 100.5);

    text.Object().Sized(100, 40);
    // Resizing the object alone makes the text fit itself again. Even at the smallest size it is
    // too big, and it stays at 30 rather than going lower.
    EXPECT_TRUE(text.Overflows());
    EXPECT_EQ(text.FittedSize(), 30);
}

TEST_F(Lettering, AllThreeScriptsAreCentredWithTheOutlineAllRound) {
    Text& text = Label({.Size = 200, .Color = RED, .Outline = 0.1F, .OutlineColor = BLUE}, "", {1000, 400});
    for (const char* word : {"HEH", "ШПН", "中国中"}) {
        SCOPED_TRACE(word);
        text.SetText(word);
        const Bitmap shot = Engine.Screenshot();
        const Rect ink = AreaOf(shot, RED);
        EXPECT_NEAR(ink.Centre().X, 512, 3);
        EXPECT_NEAR(ink.Centre().Y, 288, 3);
        EXPECT_LT((AreaOf(shot, BLUE).Centre() - ink.Centre()).Length(), 1.5);
        // The outline is a tenth of the 200 units, which is 10 pixels above and 10 below.
        EXPECT_NEAR(AreaOf(shot, BLUE).Height() - ink.Height(), 20, 2);
    }
}

TEST_F(Lettering, ATextKeepsToTheCornerItIsAlignedTo) {
    Label({.Size = 100, .Color = RED, .Horizontal = Align::End, .Vertical = Align::Start}, "H", {1000, 400});
    const Rect ink = AreaOf(Engine.Screenshot(), RED);
    // The box runs from (262, 188) to (762, 388), so this allows up to 10 pixels between the ink
    // and its edges.
    EXPECT_NEAR(ink.Max.X, 757, 5);
    EXPECT_NEAR(ink.Min.Y, 193, 5);
}

}  // namespace
