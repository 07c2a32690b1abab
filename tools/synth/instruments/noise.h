#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "synth/samples.h"

namespace Synth {

// White noise from -1 to 1, the same in every build.
class WhiteNoise {
public:
    double Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state / 2147483648.0 - 1;
    }

private:
    std::uint32_t _state = 0x9e3779b9;
};

// Noise around a pitch, about as loud wherever it is tuned. The filter is a state-variable one, which
// stays stable while it is swept.
class BandNoise {
public:
    // The width of the band is given as a share of its pitch.
    explicit BandNoise(double width) : _width(width) {}

    void Tune(double hertz) {
        const double cycles = std::min(hertz / SAMPLE_RATE, 0.4);
        _slope = std::tan(std::numbers::pi * cycles);
        _scale = 1 / (1 + _slope * (_slope + _width));
        _gain = 0.4 * std::sqrt(_width / cycles);
    }

    double Next() {
        const double band = (_band + _slope * (_noise.Next() - _low)) * _scale;
        _band = 2 * band - _band;
        _low += 2 * _slope * band;
        // A band-pass alone leaves a hiss above the pitch.
        _output += (band - _output) * std::min(4 * _slope, 1.0);
        return _output * _gain;
    }

private:
    WhiteNoise _noise;
    double _width;
    double _slope = 0;
    double _scale = 0;
    double _gain = 0;
    double _band = 0;
    double _low = 0;
    double _output = 0;
};

}  // namespace Synth
