/*
 * Shortens an amount to a few digits and a suffix. The exponent splits into a multiple of three,
 * which picks the suffix, and a remainder of 0 to 2, which moves the decimal point.
 */
#include "core/numbers/big_string.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/numbers/decimal.h"

namespace Big {
namespace {

constexpr std::array NAMES{"",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
                           "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp", "qq",
                           "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};
constexpr std::array MULTIPLIER_EXPONENTS{1, 10, 100};
constexpr std::int64_t FIRST_UNNAMED_EXPONENT = 3 * NAMES.size();
constexpr int LETTERS = 26;

std::string doubleLetterCurrency(std::int64_t exponent) {
    std::int64_t rest = (exponent - FIRST_UNNAMED_EXPONENT) / 3;
    std::string text(1, static_cast<char>('a' + rest % LETTERS));
    while (rest >= LETTERS || text.size() < 2) {
        // Counts like spreadsheet columns, where no letter stands for zero, hence the 1 taken off
        // from the third letter on. Exponent 93 gives Aa, 2118 gives Zz and 2121 gives AAa.
        rest = rest / LETTERS - (text.size() >= 2 ? 1 : 0);
        text.insert(text.begin(), static_cast<char>('A' + rest % LETTERS));
    }
    return text;
}

std::string suffixOf(std::int64_t exponent) {
    if (exponent >= FIRST_UNNAMED_EXPONENT) return doubleLetterCurrency(exponent);
    return NAMES[static_cast<std::size_t>(exponent / 3)];
}

}  // namespace

std::string BigString::ToString(BigDouble d, int precision) {
    if (d == BigDouble::ZERO) return "0";
    if (d.Exponent() < 0) return "0.0";

    const auto shift = static_cast<int>(d.Exponent() % 3);
    // Each digit before the point costs a decimal: 1.2345E+4 has shift 1, so one place is left and
    // the text is 12.3K.
    const int places = std::max(precision - shift, 0);
    const double digits = Decimal::RoundToEven(d.Numerator() * MULTIPLIER_EXPONENTS[shift], places);
    // Below a thousand trailing zeros are dropped, above it they stay: 5 but 5.00K.
    if (d.Exponent() < 3) return Decimal::General(digits);
    return fmt::format("{:.{}f}{}", digits, places, suffixOf(d.Exponent() - shift));
}

}  // namespace Big
