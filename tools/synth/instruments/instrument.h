#pragma once

#include <algorithm>
#include <compare>

#include "synth/samples.h"
#include "synth/score/score.h"

namespace Synth {

// One note as an instrument is asked for it.
struct Note {
    Glide Pitches;
    double Seconds = 0;

    // The glide is spread evenly over the note, and its last pitch lasts while the note dies away.
    double HertzAt(double time) const {
        const std::size_t last = Pitches.size() - 1;
        const double position = std::min(time / Seconds, 1.0) * static_cast<double>(last);
        const auto from = static_cast<std::size_t>(position);
        const double pitch = std::lerp(Pitches[from], Pitches[std::min(from + 1, last)], position - from);
        return 440 * std::exp2((pitch - 69) / 12);
    }

    auto operator<=>(const Note&) const = default;
};

// Fades a note in, and out again once it has been let go, so that neither end clicks. In seconds.
struct Envelope {
    double Attack = 0;
    double Release = 0;

    Samples SilenceFor(const Note& note) const { return Samples(SampleCount(note.Seconds + Release)); }

    void Shape(const Note& note, Samples& samples) const {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double time = SecondsOf(i);
            const double left = Smooth(1 - (time - note.Seconds) / Release);
            samples[i] *= static_cast<float>(Smooth(time / Attack) * left * left);
        }
    }
};

// Makes the sound of a note. The same note always sounds the same, so the mixer may reuse it.
class Instrument {
public:
    virtual ~Instrument() = default;

    virtual Samples Play(const Note& note) const = 0;
};

}  // namespace Synth
