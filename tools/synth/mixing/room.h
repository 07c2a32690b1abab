#pragma once

#include "synth/samples.h"

namespace Synth {

// Adds the echoes of a small, softly furnished room, and lengthens the sound by their tail.
void AddRoom(Samples& samples, double amount);

}  // namespace Synth
