#pragma once

#include <ostream>

#include "core/numbers/big_double.h"

namespace Big {

// Makes a failed comparison of two amounts readable.
inline void PrintTo(const BigDouble& value, std::ostream* out) {
    *out << value.ToString();
}

}  // namespace Big
