#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace Synth {

inline constexpr int SAMPLE_RATE = 44100;
inline constexpr double TURN = 2 * std::numbers::pi;

// Mono sound, full scale at -1 and 1.
using Samples = std::vector<float>;

inline std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SAMPLE_RATE));
}

inline double SecondsOf(std::size_t samples) {
    return static_cast<double>(samples) / SAMPLE_RATE;
}

// What a level is multiplied by in each sample to fall by 60 dB in the given time.
inline double DecayFactor(double seconds) {
    return std::pow(0.001, 1 / (seconds * SAMPLE_RATE));
}

// Rises from 0 at 0 to 1 at 1 with no corner that could be heard as a click.
inline double Smooth(double x) {
    return x <= 0 ? 0 : x >= 1 ? 1 : x * x * (3 - 2 * x);
}

}  // namespace Synth
