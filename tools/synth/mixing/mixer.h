#pragma once

#include "synth/samples.h"
#include "synth/score/score.h"

namespace Synth {

// Performs a score and masters it into a finished clip. Throws ScoreError if it is silent or would clip.
Samples Render(const Score& score);

}  // namespace Synth
