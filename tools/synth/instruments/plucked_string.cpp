#include "synth/instruments/plucked_string.h"

#include <cmath>

namespace Synth {

Samples PluckedString::Play(const Note& note) const {
    // A trip takes the line's whole samples, half a sample in the averaging, and the rest in an all-pass
    // filter, without which high notes would be out of tune.
    const double period = SAMPLE_RATE / note.HertzAt(0);
    std::vector<double> line = pluck(static_cast<std::size_t>(period - 1));
    const double rest = period - 0.5 - static_cast<double>(line.size());
    const double tuning = (1 - rest) / (1 + rest);
    const double loss = std::pow(DecayFactor(_decaySeconds), period);

    Samples samples = _fades.SilenceFor(note);
    double previous = 0, previousDamped = 0, tuned = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double& wave = line[i % line.size()];
        samples[i] = static_cast<float>(wave);
        const double damped = loss * (wave + previous) / 2;
        tuned = tuning * (damped - tuned) + previousDamped;
        previous = wave;
        previousDamped = damped;
        wave = tuned;
    }
    _fades.Shape(note, samples);
    return samples;
}

// The wave as the finger lets go: it lacks the harmonics that have a node under the finger.
std::vector<double> PluckedString::pluck(std::size_t length) const {
    constexpr std::size_t HARMONICS = 16;
    constexpr double SOFTNESS = 1.5;
    std::vector<double> line(length);
    for (std::size_t n = 1; n <= HARMONICS && 2 * n < length; ++n) {
        const double gain = std::sin(std::numbers::pi * n * _place) / std::pow(n, SOFTNESS);
        for (std::size_t i = 0; i < length; ++i) line[i] += gain * std::sin(TURN * n * i / length);
    }
    return line;
}

}  // namespace Synth
