#include "synth/mixing/mixer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "synth/instruments/instrument.h"
#include "synth/instruments/noise.h"
#include "synth/mixing/mastering.h"
#include "synth/mixing/room.h"

namespace Synth {
namespace {

// Leaves room for the resampler's overshoot when the game changes a clip's pitch.
constexpr double CEILING = 0.9;
// No player strikes twice with quite the same force.
constexpr double UNEVENNESS = 0.08;

// Swing stretches the first half of every beat and squeezes the second.
double timeOf(double beat, const Score& score) {
    const double whole = std::floor(beat);
    const double halves = 2 * (beat - whole);
    const double swung = halves < 1 ? score.Swing * halves : std::lerp(score.Swing, 1.0, halves - 1);
    return (whole + swung) * 60 / score.Tempo;
}

void addSound(const Samples& sound, std::size_t start, float gain, Samples& mix) {
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[start + i] += gain * sound[i];
}

void addTrack(const Track& track, const Score& score, WhiteNoise& chance, Samples& mix) {
    std::map<Note, Samples> played;
    for (const Event& event : track.Events) {
        double time = timeOf(event.Start, score);
        // In whole samples, or rounding errors would make equal notes differ.
        const double seconds = SecondsOf(SampleCount(timeOf(event.Start + event.Length, score) - time));
        const double gain = track.Gain * event.Force * (1 + UNEVENNESS * chance.Next());
        for (const Glide& pitches : event.Notes) {
            const auto [entry, isNew] = played.try_emplace({pitches, seconds});
            if (isNew) entry->second = track.Player->Play(entry->first);
            addSound(entry->second, SampleCount(time), static_cast<float>(gain), mix);
            time += track.Strum;
        }
    }
}

void setLevel(const Score& score, Samples& mix) {
    if (Peak(mix) == 0) throw ScoreError(1, "the clip is silent");
    SetLoudness(mix, score.Level);
    const double excess = 20 * std::log10(Peak(mix) / CEILING);
    if (excess > 0) throw ScoreError(score.LevelLine, fmt::format("the level is {:.1f} dB too high", excess));
}

}  // namespace

Samples Render(const Score& score) {
    Samples mix;
    WhiteNoise chance;
    for (const Track& track : score.Tracks) addTrack(track, score, chance, mix);
    AddRoom(mix, score.Room);
    RemoveRumble(mix);
    if (score.Loop > 0)
        WrapTail(mix, SampleCount(timeOf(score.Loop, score)));
    else
        TrimTail(mix, score.Cut > 0 ? SampleCount(score.Cut) : mix.size());
    setLevel(score, mix);
    return mix;
}

}  // namespace Synth
