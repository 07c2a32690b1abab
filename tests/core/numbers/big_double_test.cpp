/*
 * Pins down BigDouble, a number kept as a mantissa and a power of ten: its normal form,
 * arithmetic, text, ordering, rounding and behaviour at the limits of the exponent. Most
 * expectations compare values exactly, so the normal form checked first underlies the rest.
 */
#include "core/numbers/big_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/numbers/big_printer.h"
#include "core/numbers/big_string.h"

using Big::BigDouble;

TEST(BigDouble, NormalisesToTheLastBit) {
    // In doubles 12 * 0.1 gives 1.2000000000000002 where 12 / 10 gives 1.2, so the way of scaling
    // shows in the last bit.
    EXPECT_EQ(BigDouble(12), BigDouble(1.2000000000000002, 1));
    EXPECT_EQ(BigDouble(0.05), BigDouble(5, -2));
    EXPECT_EQ(BigDouble(-250), BigDouble(-2.5, 2));
    // A zero mantissa drops its sign and exponent, so that there is one zero to compare with.
    EXPECT_EQ(BigDouble::create(-0.0, 77), BigDouble::ZERO);
}

TEST(BigDouble, Calculates) {
    const BigDouble huge(3, 500);
    // In 3E+500 + 1 the 1 lies far below the last digit of the mantissa and vanishes. Floor(2)
    // cuts the mantissa 1.239 to 1.23, hence 123.
    const std::pair<BigDouble, const char*> cases[] = {
        {BigDouble(9.99) + 0.02, "10.01"},
        {BigDouble(2) - 500, "-498"},
        {huge + 1, "3E+500"},
        {huge - huge, "0"},
        {BigDouble::ZERO + huge, "3E+500"},
        {BigDouble::ZERO - huge, "-3E+500"},
        {huge * BigDouble(4, 500), "1.2E+1001"},
        {huge / BigDouble(6, 498), "50"},
        {BigDouble::Pow({2, 3}, 0.5), "44.7213595499958"},
        {BigDouble::Pow(2, 2000).Round(6), "1.148131E+602"},
        {BigDouble::Sqrt({4, -3}), "0.0632455532033676"},
        {BigDouble(1.5, 20), "1.5E+20"},
        {BigDouble(2, -5), "0.00002"},
        {BigDouble(1.239, 2).Floor(2), "123"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.ToString(), text);
        // Each text must also survive being parsed and written again, in plain and in exponent
        // form.
        EXPECT_EQ(BigDouble::Parse(text).ToString(), text);
    }
    EXPECT_THROW(BigDouble::Parse("1.5Ex"), std::invalid_argument);
}

TEST(BigDouble, OrdersAllSignsButNotNaN) {
    // Among negatives the larger exponent is the smaller number: -5000 comes before -20, and -5E-9
    // just before zero.
    const std::vector<BigDouble> rising{{-5, 3}, {-2, 1}, {-1, 1}, {-5, -9}, {},
                                        {5, -9}, {1, 1},  {2, 1},  {1, 400}};
    const BigDouble nan = BigDouble::create(NAN, 2);
    for (std::size_t i = 0; i < rising.size(); ++i) {
        for (std::size_t j = 0; j < rising.size(); ++j) {
            EXPECT_EQ(rising[i] < rising[j], i < j) << i << " " << j;
            EXPECT_EQ(rising[i] >= rising[j], i >= j) << i << " " << j;
        }
        // Both comparisons must be false for NaN, so neither can be written as the negation of the
        // opposite strict one.
        EXPECT_FALSE(rising[i] >= nan || rising[i] <= nan);
    }
}

TEST(BigDouble, RoundsOnlyWhereAFractionShows) {
    EXPECT_EQ(BigDouble(1.2345, 2).RoundSmall(), BigDouble(1.23, 2));
    EXPECT_EQ(BigDouble(2.5).RoundSmall(), BigDouble(3));
    // 99.6 rounds to 100, so the mantissa reaches 10 and has to be normalised again.
    EXPECT_EQ(BigDouble(9.96, 1).RoundSmall(), BigDouble(1, 2));
    EXPECT_EQ(BigDouble(0.5).RoundSmall(), BigDouble(0.5));
    EXPECT_EQ(BigDouble(1.5, 20).RoundSmall(), BigDouble(1.5, 20));
    // ToInt gives 2 where RoundSmall gives 3 for the same 2.5. Values outside the target type
    // throw and are not clamped.
    EXPECT_EQ(BigDouble(2.5).ToInt(), 2);
    EXPECT_THROW(BigDouble(3e9).ToInt(), std::overflow_error);
    EXPECT_THROW(BigDouble(1, 400).ToLong(), std::overflow_error);
}

// At the cap a result stays the largest value there is: doubling never shrinks an amount, and a sum is never
// less than its parts, whether the amounts stand at the cap already or only reach it.
TEST(BigDouble, SaturatesAtTheCap) {
    const BigDouble nearCap(5, BigDouble::MAX_EXPONENT);
    const BigDouble belowCap(9, BigDouble::MAX_EXPONENT - 1);
    // The product would need an exponent one above the cap, so it becomes the largest value
    // instead.
    const BigDouble largest = BigDouble::create(9.9, BigDouble::MAX_EXPONENT) * 10;
    EXPECT_EQ(largest.Exponent(), BigDouble::MAX_EXPONENT);
    EXPECT_GT(largest, BigDouble(9.9, BigDouble::MAX_EXPONENT));

    for (const BigDouble x : {nearCap, belowCap, largest, -nearCap}) {
        const BigDouble positive = x.Abs();
        EXPECT_GE(positive * 2, positive) << x.ToString();
        EXPECT_GE(positive + positive, positive) << x.ToString();
        EXPECT_GE(positive + nearCap, nearCap) << x.ToString();
        EXPECT_LE(-positive * 2, -positive) << x.ToString();
        // For belowCap, 9 * 2 = 18 carries into the next power and just reaches the cap.
        EXPECT_EQ((x * 2).Exponent(), BigDouble::MAX_EXPONENT) << x.ToString();
    }
    EXPECT_EQ(largest * 2, largest);
    // 5 * 2 = 10 carries past the cap. Holding back the exponent alone would leave a mantissa of
    // 1, less than the amount that was doubled.
    EXPECT_EQ(nearCap * 2, largest);
    EXPECT_EQ(Big::BigString::ToString(nearCap, 2).substr(0, 5), "50.0C");
    EXPECT_EQ(Big::BigString::ToString(nearCap * 2, 2), Big::BigString::ToString(largest, 2));
    EXPECT_EQ(Big::BigString::ToString(largest, 2).substr(0, 6), "100.0C");
}

TEST(BigDouble, NeverOverflows) {
    // This exponent is the largest a 64-bit integer holds, so adding exponents without a check
    // would overflow.
    const BigDouble top(2, INT64_MAX);
    const BigDouble tiny(2, -BigDouble::MAX_EXPONENT);
    for (const BigDouble result :
         {top * top, top + top, top / tiny, top.Pow(1e300), BigDouble(2).Pow(1e300)}) {
        EXPECT_EQ(result.Exponent(), BigDouble::MAX_EXPONENT);
    }
    // Results too small for the exponent become zero, and zero stays zero even when divided by a
    // huge value.
    for (const BigDouble result : {tiny * tiny, tiny / top, BigDouble::ZERO * tiny, BigDouble::ZERO / top,
                                   BigDouble::ZERO.Pow(2.5), BigDouble::ZERO.Sqrt()}) {
        EXPECT_EQ(result, BigDouble::ZERO);
    }
    // An infinite double, or a division by zero, becomes 1E+308 with its sign, not the value at
    // the cap.
    EXPECT_EQ(BigDouble(-HUGE_VAL), BigDouble(-1, 308));
    EXPECT_EQ(BigDouble(5) / BigDouble::ZERO, BigDouble(1, 308));
    EXPECT_EQ(BigDouble(2).Pow(HUGE_VAL), BigDouble(1, 308));
}
