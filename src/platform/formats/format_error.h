#pragma once

#include <stdexcept>

// Bytes or text that are not what they should be. The message says what is wrong and where.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
