#pragma once

#include <string>

#include "synth/samples.h"

namespace Synth {

// The bytes of a mono 16-bit PCM WAV file with the plain 44-byte header.
std::string EncodeWav(const Samples& samples);

}  // namespace Synth
