/*
 * Cuts a recipe into statements of words that remember their lines, and gives the parser the means
 * to split, read and reject them.
 */
#include "synth/score/words.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>

#include "synth/score/score.h"

namespace Synth {

void Word::Reject(std::string_view complaint) const {
    throw ScoreError(Line, fmt::format("\"{}\" {}", Text, complaint));
}

double Word::Number(double min, double max) const {
    double value = 0;
    const char* last = Text.data() + Text.size();
    const auto [end, error] = std::from_chars(Text.data(), last, value);
    // The whole word must be used up, so "12x" fails, as does an empty word. NaN fails the range
    // comparisons.
    const bool valid = error == std::errc() && end == last && value >= min && value <= max;
    if (!valid) Reject(fmt::format("is not a number from {} to {}", min, max));
    return value;
}

Words Word::Split(char separator) const {
    // Starts with one empty part, so the result is never empty, and "gain=" yields "gain" and "".
    Words parts{{"", Line}};
    for (const char letter : Text) {
        if (letter == separator)
            parts.push_back({"", Line});
        else
            parts.back().Text += letter;
    }
    return parts;
}

std::vector<Words> SplitStatements(const std::string& recipe) {
    std::vector<Words> statements;
    std::istringstream lines(recipe);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        bool continues = !statements.empty() && (line.starts_with(' ') || line.starts_with('\t'));
        std::istringstream words(line);
        // Only a word that begins with # opens a comment: inside a word it is a sharp.
        for (std::string word; words >> word && !word.starts_with('#'); continues = true) {
            // A statement is opened only once a word is found, so none is empty, and blank or
            // comment lines do not break up a continued one.
            if (!continues) statements.emplace_back();
            statements.back().push_back({word, number});
        }
    }
    return statements;
}

}  // namespace Synth
