/*
 * Divides a number by the largest unit that fits and appends that unit's postfix.
 */
#include "core/numbers/double_to_string.h"

#include "core/numbers/decimal.h"

namespace {

constexpr int DECIMALS = 2;

struct NumberScale {
    double Unit;
    const char* Postfix;
};

// Must stay in descending order, as the first unit that goes into the value at least once wins.
constexpr NumberScale SCALES_DESCENDING[] = {
    {1e54, "nn"}, {1e51, "mm"}, {1e48, "ll"}, {1e45, "kk"}, {1e42, "jj"}, {1e39, "ii"},
    {1e36, "hh"}, {1e33, "gg"}, {1e30, "ff"}, {1e27, "ee"}, {1e24, "dd"}, {1e21, "cc"},
    {1e18, "bb"}, {1e15, "aa"}, {1e12, "T"},  {1e9, "B"},   {1e6, "M"},   {1e3, "k"},
};

}  // namespace

std::string DoubleToString::GetString(double value) {
    for (const auto& [unit, postfix] : SCALES_DESCENDING) {
        const double count = value / unit;
        if (count >= 1) return Decimal::General(Decimal::RoundToEven(count, DECIMALS)) + postfix;
    }
    // Values below 1000 lose their decimals: 950.4 becomes 950.
    return Decimal::General(Decimal::RoundToEven(value, 0));
}
