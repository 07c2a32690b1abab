#pragma once

#include <ctime>

// The processor time that some work takes. Unlike the time on the wall, it hardly grows on a busy machine.
template <typename Work>
double SecondsTakenBy(const Work& work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}
