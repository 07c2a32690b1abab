/*
 * Checks the short texts shown for amounts, from BigString and from DoubleToString, whose rounding
 * and suffixes differ.
 */
#include <gtest/gtest.h>

#include "core/numbers/big_string.h"
#include "core/numbers/double_to_string.h"

TEST(BigString, ShowsThreeDigitsAndASuffix) {
    // The suffix is chosen before rounding, hence 1000K for 999996. Pairs from Aa to Zz cover 26 *
    // 26 steps of a thousand, 1e93 to 1e2118.
    const std::pair<Big::BigDouble, const char*> cases[] = {
        {0, "0"},          {0.5, "0.0"},          {7, "7"},
        {5.557, "5.56"},   {55.57, "55.6"},       {555.7, "556"},
        {1234.5, "1.23K"}, {12345, "12.3K"},      {123456, "123K"},
        {999996, "1000K"}, {1.5e6, "1.50M"},      {1e15, "1.00aa"},
        {1e90, "1.00zz"},  {1e93, "1.00Aa"},      {1e96, "1.00Ab"},
        {1e171, "1.00Ba"}, {{1, 2118}, "1.00Zz"}, {{1, 2121}, "1.00AAa"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Big::BigString::ToString(value, 2), text);
}

TEST(DoubleToString, ShowsCrystals) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Negative thousands get no
    // suffix.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},       {950, "950"},    {2.5, "2"},    {3.5, "4"},       {-0.2, "0"},
        {1500, "1.5k"}, {2.5e6, "2.5M"}, {1e27, "1ee"}, {-5000, "-5000"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(DoubleToString::GetString(value), text);
}
