#pragma once

#include <cstdint>

// How often `operator new` has been called in this program.
std::int64_t AllocationCount();
