#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/formats/record.h"

namespace Big {

// The number of every amount, price and income, which soon leave the range of a double: a mantissa
// times a power of ten. A value is either `ZERO` or has a mantissa of magnitude 1 up to 10; a NaN
// mantissa is let through so that loading can find and repair it. No operation overflows: a result too
// large stops at the largest value with `MAX_EXPONENT`, and one too small is `ZERO`.
class BigDouble {
public:
    static const BigDouble ZERO;
    static constexpr std::int64_t MAX_EXPONENT = 1'000'000'000'000'000'000;

    // The normalised value of `numerator` x 10^`exponent`. An infinite mantissa counts as 10^308.
    static BigDouble create(double numerator, std::int64_t exponent);

    // Reads what `ToString` writes; throws std::invalid_argument on anything else.
    static BigDouble Parse(std::string_view scientific);

    static BigDouble Max(BigDouble a, BigDouble b) { return a >= b ? a : b; }
    static BigDouble Min(BigDouble a, BigDouble b) { return a <= b ? a : b; }
    static BigDouble Pow(BigDouble num, double exp);
    static BigDouble Sqrt(BigDouble d);

    constexpr BigDouble() = default;
    BigDouble(double value) : BigDouble(create(value, 0)) {}
    BigDouble(std::integral auto value) : BigDouble(static_cast<double>(value)) {}

    // Takes both fields as they are, without normalising.
    constexpr BigDouble(double numerator, std::int64_t exponent)
        : _numerator(numerator), _exponent(exponent) {}

    double Numerator() const { return _numerator; }
    std::int64_t Exponent() const { return _exponent; }
    bool IsZero() const { return _numerator == 0; }

    BigDouble Abs() const;
    BigDouble Pow(double exp) const { return Pow(*this, exp); }
    BigDouble Sqrt() const { return Sqrt(*this); }

    // The nearest whole number while the exponent is 0 to `expToRound`; otherwise the value itself.
    BigDouble RoundSmall(int expToRound = 15) const;

    // These two keep `precision` decimals of the mantissa.
    BigDouble Round(int precision) const;
    BigDouble Floor(int precision) const;

    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }

    // These two go through single precision, and throw std::overflow_error outside their type's range.
    int ToInt() const;
    std::int64_t ToLong() const;

    // For logs and tools; the interface shows amounts with `BigString`.
    std::string ToString(int startingExponent = 31) const;

    int CompareTo(BigDouble another) const { return *this > another ? 1 : *this == another ? 0 : -1; }

    BigDouble operator-() const { return create(-_numerator, _exponent); }
    BigDouble& operator+=(BigDouble other) { return *this = *this + other; }
    BigDouble& operator-=(BigDouble other) { return *this = *this - other; }
    BigDouble& operator*=(BigDouble other) { return *this = *this * other; }
    BigDouble& operator/=(BigDouble other) { return *this = *this / other; }

    friend BigDouble operator+(BigDouble a, BigDouble b);
    friend BigDouble operator-(BigDouble a, BigDouble b);
    friend BigDouble operator*(BigDouble a, BigDouble b);
    friend BigDouble operator/(BigDouble a, BigDouble b);

    friend bool operator==(const BigDouble&, const BigDouble&) = default;
    friend bool operator>(BigDouble a, BigDouble b);
    friend bool operator>=(BigDouble a, BigDouble b) { return a > b || a == b; }
    friend bool operator<(BigDouble a, BigDouble b) { return b > a; }
    friend bool operator<=(BigDouble a, BigDouble b) { return b >= a; }

    RECORD_FIELDS("Big.BigDouble", _numerator, _exponent)

private:
    // Zero has the smallest exponent there is, so that comparisons order it like any other value.
    double _numerator = 0;
    std::int64_t _exponent = std::numeric_limits<std::int64_t>::min();
};

inline constexpr BigDouble BigDouble::ZERO{};

}  // namespace Big
