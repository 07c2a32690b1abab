#pragma once

#include <map>
#include <span>
#include <string>

#include "synth/score/score.h"
#include "synth/score/words.h"

namespace Synth {

using Phrases = std::map<std::string, Words>;

// Spells out the phrases and repeats, leaving only notes, holds, rests and bar lines.
Words Expand(std::span<const Word> music, const Phrases& phrases);

// Turns spelled-out music into the track's events, and checks it against the score's bars and loop.
void ReadMusic(const Words& music, const Score& score, Track& track);

}  // namespace Synth
