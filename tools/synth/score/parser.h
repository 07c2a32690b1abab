#pragma once

#include <string>

#include "synth/score/score.h"

namespace Synth {

// Reads a recipe's text. Throws ScoreError at the first mistake.
Score ParseScore(const std::string& recipe);

// The same for a recipe's file.
Score LoadScore(const std::string& path);

}  // namespace Synth
