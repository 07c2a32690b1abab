#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Synth {

class Instrument;

// The pitches a note slides through, in semitones with middle C at 60. A steady note has one.
using Glide = std::vector<double>;

// A note or a chord, timed in beats.
struct Event {
    double Start = 0;
    double Length = 0;
    double Force = 1;
    std::vector<Glide> Notes;
};

// What one instrument plays.
struct Track {
    const Instrument* Player = nullptr;
    double Gain = 1;
    double From = 0;
    double Step = 0.5;
    double Strum = 0;
    double Octave = 0;
    std::vector<Event> Events;
};

// A recipe, read and checked. content/sounds/README.md explains each setting.
struct Score {
    double Tempo = 120;
    double Bar = 4;
    double Swing = 0.5;
    double Loop = 0;
    double Cut = 0;
    double Room = 0.15;
    double Level = -16;
    // Where to send the author when the level proves too high.
    int LevelLine = 1;
    std::vector<Track> Tracks;
};

// A mistake in a recipe.
class ScoreError : public std::runtime_error {
public:
    ScoreError(int line, const std::string& message) : std::runtime_error(message), Line(line) {}

    int Line;
};

}  // namespace Synth
