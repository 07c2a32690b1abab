#pragma once

#include <string_view>

namespace Synth {

class Instrument;

// The instrument that recipes know by this name, or null.
const Instrument* FindInstrument(std::string_view name);

}  // namespace Synth
