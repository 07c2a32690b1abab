#pragma once

#include <string>

#include "core/numbers/big_double.h"

namespace Big {

// An amount as the interface shows it: three digits and a suffix for each factor of a thousand. The
// suffixes run K, M, B, T, then aa to zz, then Aa to Zz, AAa and on without end.
class BigString {
public:
    static std::string ToString(BigDouble d, int precision = 2);
};

}  // namespace Big
