#pragma once

#include <string>

// Decimal rounding and text of plain numbers. The decimal separator is always a point.
namespace Decimal {

// Both take 0 to 15 places and throw std::out_of_range otherwise; they differ on midpoints.
double RoundAwayFromZero(double value, int places);
double RoundToEven(double value, int places);

// At most 15 significant digits (7 for a float) and no trailing zeros: 2, 1.5, 1.5E+20.
std::string General(double value);
std::string General(float value);

}  // namespace Decimal
