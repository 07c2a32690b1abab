/*
 * Does arithmetic on a mantissa and a decimal exponent held apart, so that amounts can grow far
 * past a double. Most results pass through `create`, which restores the normal form that
 * comparison and equality rely on. Addition lines up the exponents first, while multiplication and
 * division combine mantissas and exponents separately. Exponents are clamped before they are added
 * or subtracted, because that of `ZERO` is the smallest 64-bit integer and would overflow.
 */
#include "core/numbers/big_double.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/numbers/decimal.h"

namespace Big {
namespace {

constexpr double SQRT_10 = 3.16227766016838;
constexpr std::int64_t INFINITY_EXPONENT = 308;
// The last double below 10, so a capped value still has a normalised mantissa.
const double LARGEST_MANTISSA = std::nextafter(10.0, 0.0);

// Beyond the exponents that a value may have, yet small enough that two of them add without overflow.
constexpr std::int64_t WORKING_LIMIT = 4 * BigDouble::MAX_EXPONENT;

std::int64_t bounded(std::int64_t exponent) {
    return std::clamp(exponent, -WORKING_LIMIT, WORKING_LIMIT);
}

// Converting a NaN or an out-of-range double to an integer is undefined, so both are dealt with
// before the cast.
std::int64_t truncatedExponent(double exponent) {
    constexpr auto LIMIT = static_cast<double>(WORKING_LIMIT);
    return std::isnan(exponent) ? 0 : static_cast<std::int64_t>(std::clamp(exponent, -LIMIT, LIMIT));
}

double tenToThe(std::int64_t exponent) {
    return std::pow(10.0, static_cast<double>(exponent));
}

// "Bigger" refers to the exponent only. For 5E+3 plus 2E+2 the scale is 0.1 and the sum 5.2E+3.
// Across a gap of more than about 17 digits the smaller operand leaves no trace.
BigDouble plusLeftBigger(BigDouble bigger, BigDouble smaller) {
    if (smaller.IsZero()) return bigger;
    const double scale = tenToThe(bounded(smaller.Exponent()) - bounded(bigger.Exponent()));
    return BigDouble::create(bigger.Numerator() + smaller.Numerator() * scale, bigger.Exponent());
}

template <class Integer>
Integer nearestInteger(double value) {
    constexpr auto LOWEST = static_cast<double>(std::numeric_limits<Integer>::min());
    const double rounded = std::nearbyint(value);
    // The negated lowest value is a power of two and exact as a double, which the highest 64-bit
    // integer is not; hence the strict upper bound. Written as a negation, the test also rejects
    // NaN.
    if (!(rounded >= LOWEST && rounded < -LOWEST)) throw std::overflow_error("The amount is too large");
    return static_cast<Integer>(rounded);
}

template <class Number>
Number readNumber(std::string_view text) {
    // `from_chars` accepts no leading plus, yet `ToString` writes one in exponents such as E+40.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

}  // namespace

BigDouble BigDouble::create(double numerator, std::int64_t exponent) {
    // Gives every zero the same exponent, which the field-by-field equality needs.
    if (numerator == 0) return ZERO;
    exponent = bounded(exponent);
    // Must come before the loops: infinity times 0.1 is still infinity, so the second one would
    // never end.
    if (std::isinf(numerator)) {
        numerator = std::copysign(1.0, numerator);
        exponent = std::max<std::int64_t>(exponent, 0) + INFINITY_EXPONENT;
    }
    // Stored amounts were made with these very steps: dividing by 10 would change their last bits.
    for (; std::abs(numerator) < 1; --exponent) numerator *= 10;
    // For 250 and exponent 4 this takes two steps, through 25 to 2.5, and ends at exponent 6.
    for (; std::abs(numerator) >= 10; ++exponent) numerator *= 0.1;
    if (exponent < -MAX_EXPONENT) return ZERO;
    // A result beyond the cap stops at the largest value there is, so that it is never less than its
    // operands.
    if (exponent > MAX_EXPONENT) return {std::copysign(LARGEST_MANTISSA, numerator), MAX_EXPONENT};
    return {numerator, exponent};
}

BigDouble BigDouble::Parse(std::string_view scientific) {
    const std::size_t mark = scientific.find('E');
    if (mark == std::string_view::npos || mark == 0) return readNumber<double>(scientific);
    // The exponent is read as an integer of its own, so 1.5E+400 survives although no double can
    // hold it.
    return create(readNumber<double>(scientific.substr(0, mark)),
                  readNumber<std::int64_t>(scientific.substr(mark + 1)));
}

BigDouble BigDouble::Pow(BigDouble num, double exp) {
    if (num.IsZero()) return std::pow(0.0, exp);
    if (std::isinf(exp)) return std::pow(num.ToDouble(), exp);

    double whole = 0;
    // The new exponent is seldom whole, so its fraction moves into the mantissa. For 4E+3 to the
    // power 0.5 the exponent is 1.5: 2 * 10^0.5 = 6.32, with exponent 1, makes 63.2.
    const double fraction = std::modf(static_cast<double>(num._exponent) * exp, &whole);
    const double mantissa = std::pow(num._numerator, exp) * std::pow(10.0, fraction);
    if (!std::isinf(mantissa)) return create(mantissa, truncatedExponent(whole));

    // The mantissa's power alone can overflow a double. Halving the power and squaring the result
    // avoids that: 5^1000 is halved twice, down to 5^250, which fits.
    const BigDouble half = Pow(num, exp * 0.5);
    return half * half;
}

BigDouble BigDouble::Sqrt(BigDouble d) {
    const bool isOdd = d._exponent % 2 != 0;
    // The shift rounds down for negative exponents too, and the factor makes up for the half lost
    // on odd ones: 4E-3 gives 6.32E-2. A division by 2 would round -3 to -1 instead of -2.
    return create((isOdd ? SQRT_10 : 1.0) * std::sqrt(d._numerator), d._exponent >> 1);
}

BigDouble BigDouble::Abs() const {
    return create(std::abs(_numerator), _exponent);
}

BigDouble BigDouble::RoundSmall(int expToRound) const {
    // The exponent equals the number of mantissa decimals that make up whole units: 1.2345E+2 is
    // rounded to 1.23E+2, or 123. `Decimal` takes at most 15 places, so `expToRound` must not
    // exceed 15.
    return _exponent >= 0 && _exponent <= expToRound ? Round(static_cast<int>(_exponent)) : *this;
}

BigDouble BigDouble::Round(int precision) const {
    // Rounding can lift the mantissa to 10, as with 9.996 at two places; `create` then turns it
    // into 1 and raises the exponent.
    return create(Decimal::RoundAwayFromZero(_numerator, precision), _exponent);
}

BigDouble BigDouble::Floor(int precision) const {
    if (IsZero()) return ZERO;
    const double scale = tenToThe(std::min<std::int64_t>(_exponent, precision));
    return {std::floor(_numerator * scale) / scale, _exponent};
}

double BigDouble::ToDouble() const {
    return IsZero() ? 0 : _numerator * tenToThe(_exponent);
}

int BigDouble::ToInt() const {
    return nearestInteger<int>(ToFloat());
}

std::int64_t BigDouble::ToLong() const {
    return nearestInteger<std::int64_t>(ToFloat());
}

std::string BigDouble::ToString(int startingExponent) const {
    if (IsZero()) return "0";
    if (_exponent < startingExponent && _exponent > -startingExponent) return Decimal::General(ToDouble());
    return fmt::format("{}E{:+}", Decimal::General(_numerator), _exponent);
}

BigDouble operator+(BigDouble a, BigDouble b) {
    return a._exponent >= b._exponent ? plusLeftBigger(a, b) : plusLeftBigger(b, a);
}

BigDouble operator-(BigDouble a, BigDouble b) {
    return a + -b;
}

BigDouble operator*(BigDouble a, BigDouble b) {
    if (a.IsZero() || b.IsZero()) return BigDouble::ZERO;
    return BigDouble::create(a._numerator * b._numerator, bounded(a._exponent) + bounded(b._exponent));
}

BigDouble operator/(BigDouble a, BigDouble b) {
    if (a.IsZero()) return BigDouble::ZERO;
    // The infinite mantissa keeps the sign of `a`, and `create` makes it finite: 5 / 0 gives
    // 1E+308. Zero divided by zero has already returned `ZERO`.
    if (b.IsZero()) return BigDouble::create(a._numerator * HUGE_VAL, a._exponent);
    return BigDouble::create(a._numerator / b._numerator, bounded(a._exponent) - bounded(b._exponent));
}

bool operator>(BigDouble a, BigDouble b) {
    if (std::isunordered(a._numerator, b._numerator)) return false;
    // With normalised mantissas the larger exponent means the larger magnitude, which makes a
    // negative value the lesser one: -2E+5 is below -9E+4.
    if (a._exponent > b._exponent) return a._numerator > 0;
    if (a._exponent < b._exponent) return b._numerator < 0;
    return a._numerator > b._numerator;
}

}  // namespace Big
