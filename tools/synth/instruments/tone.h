#pragma once

#include <utility>
#include <vector>

#include "synth/instruments/instrument.h"

namespace Synth {

// One sine wave of a tone.
struct Partial {
    double Ratio = 1;
    double Gain = 1;
    // Seconds to fall by 60 dB at A4; higher notes die sooner. With 0 it lasts as long as the note.
    double Decay = 0;
};

struct Wobble {
    double Depth = 0;
    double Hertz = 0;

    double At(double time) const { return Depth * std::sin(TURN * Hertz * time); }
};

struct Timbre {
    std::vector<Partial> Partials;
    Envelope Fades;
    // Its depth is in semitones.
    Wobble Vibrato;
    // Its depth is a share of the loudness.
    Wobble Tremolo;
    // How much noise there is around the pitch: the player's breath, an engine's rumble.
    double Breath = 0;
};

// An instrument built from partials that each die away at their own pace. That covers whatever is struck
// (bars, bells, drums) as well as whatever is blown or sung.
class Tone final : public Instrument {
public:
    explicit Tone(Timbre timbre) : _timbre(std::move(timbre)) {}

    Samples Play(const Note& note) const override;

private:
    std::vector<double> cyclesOf(const Note& note, std::size_t count) const;
    void addBreath(const Note& note, Samples& samples) const;
    void addTremolo(Samples& samples) const;

    Timbre _timbre;
};

}  // namespace Synth
