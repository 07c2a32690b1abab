/*
 * Rounds by scaling to whole numbers and back, and writes doubles and floats through one routine
 * that differs only in the number of digits.
 */
#include "core/numbers/decimal.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace {

double scaleOfPlaces(int places) {
    static constexpr std::array SCALES{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // A negative count turns into a huge index, so `at` throws for it as well.
    return SCALES.at(static_cast<std::size_t>(places));
}

std::string generalText(double value, int digits) {
    if (value == 0) return "0";
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    std::string text = fmt::format("{:.{}G}", value, digits);
    if (!text.ends_with("E-05")) return text;

    // Plain digits reach one decimal further down here than they do for printf.
    text = fmt::format("{:.{}f}", value, digits + 4);
    // For 0.000015 the extra four decimals make room for the leading zeros, and the padding after
    // the 5 is cut off here.
    return text.erase(text.find_last_not_of('0') + 1);
}

}  // namespace

double Decimal::RoundAwayFromZero(double value, int places) {
    const double scale = scaleOfPlaces(places);
    return std::round(value * scale) / scale;
}

double Decimal::RoundToEven(double value, int places) {
    const double scale = scaleOfPlaces(places);
    // Ties go to the even digit under the default rounding mode: 0.125 at two places gives 0.12,
    // where `RoundAwayFromZero` gives 0.13.
    return std::nearbyint(value * scale) / scale;
}

std::string Decimal::General(double value) {
    return generalText(value, 15);
}

std::string Decimal::General(float value) {
    return generalText(value, 7);
}
