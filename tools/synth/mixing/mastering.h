#pragma once

#include "synth/samples.h"

namespace Synth {

// Takes out any offset from zero, and rumble that no speaker can play.
void RemoveRumble(Samples& samples);

// Adds what rings on past the loop's end to its beginning, where it would be heard on the next round.
void WrapTail(Samples& samples, std::size_t loopLength);

// Drops the inaudible end, and what lies past the given length, behind a fade.
void TrimTail(Samples& samples, std::size_t maxLength);

// The level in dB of the loudest tenth of a second, which is near to how loud a short clip seems.
double Loudness(const Samples& samples);
void SetLoudness(Samples& samples, double decibels);

float Peak(const Samples& samples);

}  // namespace Synth
