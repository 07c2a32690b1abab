/*
 * Masters a mixed clip in place. The mixer removes the lows first, then either folds the end into
 * a loop or trims and fades it, and sets the level last, so the level is measured on what
 * listeners will hear. Silence must be turned away before SetLoudness, which has no finite gain
 * for it.
 */
#include "synth/mixing/mastering.h"

#include <algorithm>
#include <cmath>

namespace Synth {
namespace {

constexpr double RUMBLE_HERTZ = 30;
constexpr double LOUDNESS_SECONDS = 0.1;
// 50 dB below the peak.
constexpr float TAIL_FLOOR = 0.003f;
constexpr double MAX_FADE_SECONDS = 0.5;

// A loop's first round starts out of silence, so it has to start where the wave crosses zero. The last
// crossing lies a few milliseconds before the first beat.
void startAtCrossing(Samples& loop) {
    // The search runs backwards, so crossing names the later sample of the pair, and base() - 1
    // makes that one the new start. A loop without a crossing stays as it is.
    const auto crossing =
        std::adjacent_find(loop.rbegin(), loop.rend(), [](float a, float b) { return a * b <= 0; });
    if (crossing != loop.rend()) std::rotate(loop.begin(), crossing.base() - 1, loop.end());
}

}  // namespace

void RemoveRumble(Samples& samples) {
    double rumble = 0;
    for (float& sample : samples) {
        rumble += (sample - rumble) * (TURN * RUMBLE_HERTZ / SAMPLE_RATE);
        sample -= static_cast<float>(rumble);
    }
}

void WrapTail(Samples& samples, std::size_t loopLength) {
    // The modulo lets a tail longer than the loop wrap round several times.
    for (std::size_t i = loopLength; i < samples.size(); ++i) samples[i % loopLength] += samples[i];
    samples.resize(loopLength);
    startAtCrossing(samples);
}

void TrimTail(Samples& samples, std::size_t maxLength) {
    samples.resize(std::min(samples.size(), maxLength));
    const float floor = Peak(samples) * TAIL_FLOOR;
    while (std::abs(samples.back()) < floor) samples.pop_back();

    const std::size_t fade = std::min(samples.size() / 3, SampleCount(MAX_FADE_SECONDS));
    // Counts back from the end, so the last sample becomes exactly 0.
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(Smooth(static_cast<double>(i) / fade));
}

double Loudness(const Samples& samples) {
    const std::size_t window = SampleCount(LOUDNESS_SECONDS);
    const auto power = [&](std::size_t i) { return static_cast<double>(samples[i]) * samples[i]; };
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Slides the window along by adding the newest power and dropping the one that leaves.
        energy += power(i) - (i >= window ? power(i - window) : 0);
        most = std::max(most, energy);
    }
    return 10 * std::log10(most / static_cast<double>(window));
}

void SetLoudness(Samples& samples, double decibels) {
    // Going from -22 to -16 dB gives 10^(6/20), a gain of about 2.
    const auto gain = static_cast<float>(std::pow(10, (decibels - Loudness(samples)) / 20));
    for (float& sample : samples) sample *= gain;
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace Synth
