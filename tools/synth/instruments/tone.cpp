/*
 * Builds a note by adding up sine waves that share one running count of cycles, so that all
 * partials follow the same glide and vibrato. Noise and tremolo are laid over the sum, and the
 * fades shape the result last.
 */
#include "synth/instruments/tone.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "synth/instruments/noise.h"

namespace Synth {
namespace {

// Higher partials only sting, and would fold back as noise when the game raises a clip's pitch.
constexpr double HIGHEST_PARTIAL_HERTZ = 13000;
// A gain of 1e-5 is 100 dB below full level; a decaying partial stops costing time there.
constexpr double INAUDIBLE = 1e-5;
// Pitch moves slowly enough to be worked out once in this many samples.
constexpr std::size_t PITCH_INTERVAL = 16;
constexpr std::size_t SINE_STEPS = 2048;

// The extra entry repeats the start of the wave, so that step + 1 stays in the table when step is
// 2047.
const auto SINE = [] {
    std::array<double, SINE_STEPS + 1> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = std::sin(TURN * i / SINE_STEPS);
    return table;
}();

// Expects cycles that are not negative. For 1.25 the position is 2560, the step 512 and the result
// 1.
double sine(double cycles) {
    const double position = cycles * SINE_STEPS;
    const auto whole = static_cast<long long>(position);
    const std::size_t step = static_cast<std::size_t>(whole) % SINE_STEPS;
    return SINE[step] + (SINE[step + 1] - SINE[step]) * (position - whole);
}

void addPartial(const Partial& partial, double hertz, const std::vector<double>& cycles, Samples& samples) {
    // A partial is dropped for the whole note: ratio 17.5 sounds at 440 Hz (7700) but not at 880
    // Hz (15400).
    if (hertz * partial.Ratio > HIGHEST_PARTIAL_HERTZ) return;
    // An octave above A4 the decay time shrinks to about 0.79 of the given one.
    const double decay = partial.Decay > 0 ? DecayFactor(partial.Decay * std::cbrt(440 / hertz)) : 1;
    double gain = partial.Gain;
    for (std::size_t i = 0; i < samples.size() && gain > INAUDIBLE; ++i, gain *= decay)
        samples[i] += static_cast<float>(gain * sine(cycles[i] * partial.Ratio));
}

}  // namespace

Samples Tone::Play(const Note& note) const {
    Samples samples = _timbre.Fades.SilenceFor(note);
    const std::vector<double> cycles = cyclesOf(note, samples.size());
    const double hertz = std::max(note.HertzAt(0), note.HertzAt(note.Seconds));
    for (const Partial& partial : _timbre.Partials) addPartial(partial, hertz, cycles, samples);
    // Breath goes in before tremolo and fades, so both act on the noise too.
    if (_timbre.Breath > 0) addBreath(note, samples);
    if (_timbre.Tremolo.Depth > 0) addTremolo(samples);
    _timbre.Fades.Shape(note, samples);
    return samples;
}

// How many cycles the fundamental has made by each sample.
std::vector<double> Tone::cyclesOf(const Note& note, std::size_t count) const {
    std::vector<double> cycles(count);
    double hertz = 0;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const double time = SecondsOf(i);
        // Adding up steps keeps the phase unbroken when the pitch changes.
        if (i % PITCH_INTERVAL == 0) hertz = note.HertzAt(time) * std::exp2(_timbre.Vibrato.At(time) / 12);
        cycles[i + 1] = cycles[i] + hertz / SAMPLE_RATE;
    }
    return cycles;
}

void Tone::addBreath(const Note& note, Samples& samples) const {
    BandNoise breath(0.7);
    // Tuned once, an octave above the pitch at mid-note, so the breath does not follow a glide.
    breath.Tune(2 * note.HertzAt(note.Seconds / 2));
    for (float& sample : samples) sample += static_cast<float>(_timbre.Breath * breath.Next());
}

void Tone::addTremolo(Samples& samples) const {
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= static_cast<float>(1 + _timbre.Tremolo.At(SecondsOf(i)));
}

}  // namespace Synth
