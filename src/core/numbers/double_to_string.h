#pragma once

#include <string>

// A count of crystals as the interface shows it: 950, 1.5k, 2.5M.
class DoubleToString {
public:
    static std::string GetString(double value);
};
