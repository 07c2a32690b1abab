/*
 * Splits a command's text into words at blanks and reads them as numbers within limits. A word
 * that does not fit is reported together with the limits it broke.
 */
#include "playtest/arguments.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>
#include <sstream>

#include "playtest/driver.h"

namespace {

constexpr double MOST_SECONDS = 1e10;
constexpr double FARTHEST_PIXEL = 1e5;

std::optional<double> parseNumber(std::string_view word) {
    double number = 0;
    const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word has to be used up: "12px" stops at the "p" and is no number.
    if (error != std::errc{} || stop != word.data() + word.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string_view WithoutMargins(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

Arguments::Arguments(std::string_view text) : _text(WithoutMargins(text)) {
    std::istringstream words(_text);
    for (std::string word; words >> word;) _words.push_back(word);
}

double Arguments::Number(std::size_t index, double least, double most) const {
    const auto number = parseNumber(_words.at(index));
    // A "nan" parses but fails both comparisons, so it is refused like a number out of range.
    if (number && *number >= least && *number <= most) return *number;
    throw DriverError(fmt::format("{} is not a number from {} to {}", _words[index], least, most));
}

double Arguments::Seconds() const {
    return Number(0, 0, MOST_SECONDS);
}

bool Arguments::IsPixel() const {
    // Looks at the form alone: "1e6 0" counts as a pixel here, and Pixel then refuses it as too
    // far.
    return Count() == 2 && parseNumber(_words[0]) && parseNumber(_words[1]);
}

Vec2 Arguments::Pixel() const {
    return {static_cast<float>(Number(0, -FARTHEST_PIXEL, FARTHEST_PIXEL)),
            static_cast<float>(Number(1, -FARTHEST_PIXEL, FARTHEST_PIXEL))};
}
