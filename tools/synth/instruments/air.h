#pragma once

#include "synth/instruments/instrument.h"

namespace Synth {

// Noise filtered around the note's pitch: shakers, brushes, sneezes, things flying past.
class Air final : public Instrument {
public:
    // The swell is the share of the note over which it grows; over the rest it dies away.
    Air(double width, double swell) : _width(width), _swell(swell) {}

    Samples Play(const Note& note) const override;

private:
    double _width;
    double _swell;
};

}  // namespace Synth
