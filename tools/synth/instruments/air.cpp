/*
 * Plays a note as band-filtered noise, retuned at every sample so that it follows the glide.
 */
#include "synth/instruments/air.h"

#include "synth/instruments/noise.h"

namespace Synth {

Samples Air::Play(const Note& note) const {
    Samples samples(SampleCount(note.Seconds));
    BandNoise noise(_width);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double progress = SecondsOf(i) / note.Seconds;
        // Both shares reach 1 where progress equals the swell, which must lie strictly between 0
        // and 1.
        const double left = Smooth((1 - progress) / (1 - _swell));
        noise.Tune(note.HertzAt(SecondsOf(i)));
        samples[i] = static_cast<float>(noise.Next() * Smooth(progress / _swell) * left * left);
    }
    return samples;
}

}  // namespace Synth
