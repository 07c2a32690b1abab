#pragma once

#include "synth/instruments/instrument.h"

namespace Synth {

// A string as a wave running round a delay line, losing its brightness on every trip. It cannot glide:
// it keeps the pitch it was plucked at.
class PluckedString final : public Instrument {
public:
    // The place is a share of the string's length: the nearer its end, the brighter the sound.
    PluckedString(double place, double decaySeconds, Envelope fades)
        : _place(place), _decaySeconds(decaySeconds), _fades(fades) {}

    Samples Play(const Note& note) const override;

private:
    std::vector<double> pluck(std::size_t length) const;

    double _place;
    double _decaySeconds;
    Envelope _fades;
};

}  // namespace Synth
