/*
 * Holds the instruments as constants and finds them by name. Each is a set of figures for one of
 * three ways to make sound: summed partials, a plucked string or filtered noise. A partial lists
 * its ratio to the pitch, its gain and its decay in seconds; fades list attack and release;
 * vibrato and tremolo list depth and rate. The lookup hands out pointers to these constants, so
 * callers must not delete them. A new instrument needs both a constant and an entry in the table.
 */
#include "synth/instruments/orchestra.h"

#include <map>

#include "synth/instruments/air.h"
#include "synth/instruments/plucked_string.h"
#include "synth/instruments/tone.h"

namespace Synth {
namespace {

// Rosewood bars are carved so that their overtones lie near the fourth and tenth harmonics.
const Tone MARIMBA({.Partials = {{1, 1, 1.1}, {3.99, 0.32, 0.3}, {9.9, 0.08, 0.08}, {0.62, 0.12, 0.04}},
                    .Fades = {0.002, 0.8}});

// The twin of the fundamental beats against it, which makes the shimmer.
const Tone BELL(
    {.Partials =
         {{1, 0.7, 3}, {1.002, 0.2, 3}, {2, 0.22, 1.8}, {3.01, 0.14, 1}, {4.17, 0.1, 0.6}, {5.43, 0.05, 0.3}},
     .Fades = {0.002, 1.8}});

// A tooth of the comb is clamped at one end, so its overtones are few, high and brief.
const Tone MUSIC_BOX({.Partials = {{1, 0.9, 2.4}, {2, 0.1, 1.2}, {6.27, 0.16, 0.3}, {17.5, 0.04, 0.06}},
                      .Fades = {0.001, 1.4}});

// The tremolo swings the loudness between 0.86 and 1.14 of its level, 4.5 times a second.
const Tone KEYS({.Partials = {{1, 0.8, 3.5}, {2, 0.3, 2}, {3, 0.1, 1}, {4, 0.05, 0.6}, {7, 0.03, 0.15}},
                 .Fades = {0.004, 0.22},
                 .Tremolo = {0.14, 4.5}});

// The second partial beats against the first: at 440 Hz they lie 2.64 Hz apart.
const Tone COIN({.Partials = {{1, 0.8, 0.7}, {1.006, 0.25, 0.6}, {2.32, 0.2, 0.3}, {3.87, 0.1, 0.15}},
                 .Fades = {0.001, 0.4}});

// Even the longest partial has fallen by 60 dB after 0.13 seconds at A4, so a longer note adds
// only silence.
const Tone WOOD({.Partials = {{1, 1, 0.13}, {1.58, 0.35, 0.07}, {2.71, 0.25, 0.04}, {4.4, 0.1, 0.02}},
                 .Fades = {0.001, 0.08}});

// The ratios 1.59 and 2.3 lie near overtones of an ideal round drumhead, which are not harmonic.
const Tone DRUM({.Partials = {{1, 1, 0.2}, {1.59, 0.35, 0.1}, {2.3, 0.25, 0.06}, {4.1, 0.12, 0.025}},
                 .Fades = {0.002, 0.15}});

// Its overtones carry the line on speakers too small for the fundamental.
const Tone BASS({.Partials = {{1, 0.85, 1.8}, {2, 0.45, 1}, {3, 0.2, 0.55}, {4, 0.09, 0.3}, {5, 0.04, 0.2}},
                 .Fades = {0.008, 0.1}});

const Tone PAD(
    {.Partials =
         {{1, 0.4}, {0.997, 0.16}, {1.004, 0.16}, {1.996, 0.12}, {2.005, 0.1}, {3.003, 0.05}, {3.99, 0.025}},
     .Fades = {0.35, 0.8}});

// The partial at 2.02 is the only one that decays, so it colours just the start of the note.
// Vibrato and tremolo share one rate and therefore rise and fall together.
const Tone FLUTE({.Partials = {{1, 0.7}, {2, 0.16}, {3, 0.07}, {4, 0.015}, {2.02, 0.12, 0.15}},
                  .Fades = {0.04, 0.14},
                  .Vibrato = {0.1, 5.2},
                  .Tremolo = {0.07, 5.2},
                  .Breath = 0.05});

// Mostly odd harmonics, like a clarinet.
const Tone REED({.Partials = {{1, 0.6}, {2, 0.05}, {3, 0.3}, {4, 0.04}, {5, 0.13}, {7, 0.05}, {9, 0.015}},
                 .Fades = {0.022, 0.08},
                 .Vibrato = {0.06, 5.5},
                 .Breath = 0.025});

const Tone HORN({.Partials = {{1, 0.4}, {2, 0.38}, {3, 0.3}, {4, 0.18}, {5, 0.11}, {6, 0.06}, {7, 0.03}},
                 .Fades = {0.018, 0.08},
                 .Vibrato = {0.05, 6}});

// A small creature saying "ah".
const Tone VOICE({.Partials = {{1, 0.45}, {2, 0.4}, {3, 0.28}, {4, 0.06}, {6, 0.04}, {7, 0.03}},
                  .Fades = {0.05, 0.06},
                  .Vibrato = {0.3, 7},
                  .Breath = 0.14});

const Tone BUBBLE({.Partials = {{1, 1, 0.35}, {2, 0.14, 0.15}, {3, 0.04, 0.08}}, .Fades = {0.003, 0.05}});

// A vibrato of 1.8 semitones carries a 440 Hz note between about 397 and 488 Hz.
const Tone SPRING({.Partials = {{1, 0.8, 1}, {2, 0.35, 0.7}, {3, 0.2, 0.45}, {5, 0.08, 0.25}},
                   .Fades = {0.004, 0.2},
                   .Vibrato = {1.8, 17}});

const Tone ENGINE({.Partials = {{1, 0.4}, {2, 0.4}, {3, 0.3}, {4, 0.2}, {5, 0.14}, {6, 0.09}, {8, 0.05}},
                   .Fades = {0.4, 0.7},
                   .Tremolo = {0.5, 21},
                   .Breath = 0.25});

// The first figure is where the string is plucked. At 0.19 the fifth harmonic nearly vanishes, as
// 5 * 0.19 is close to a whole number.
const PluckedString UKULELE(0.19, 1.5, {0.002, 0.14});
const PluckedString HARP(0.37, 2.6, {0.003, 1.2});

// Width comes first, then swell: a one-second shaker note peaks after 0.14 seconds, a whoosh only
// after 0.55.
const Air SHAKER(0.5, 0.14);
const Air BRUSH(1.2, 0.02);
const Air WHOOSH(0.45, 0.55);

}  // namespace

const Instrument* FindInstrument(std::string_view name) {
    // Built on the first call. The keys view string literals, which outlive the map.
    static const std::map<std::string_view, const Instrument*> INSTRUMENTS = {
        {"marimba", &MARIMBA}, {"bell", &BELL},     {"musicbox", &MUSIC_BOX}, {"keys", &KEYS},
        {"coin", &COIN},       {"wood", &WOOD},     {"drum", &DRUM},          {"bass", &BASS},
        {"pad", &PAD},         {"flute", &FLUTE},   {"reed", &REED},          {"horn", &HORN},
        {"voice", &VOICE},     {"bubble", &BUBBLE}, {"spring", &SPRING},      {"engine", &ENGINE},
        {"ukulele", &UKULELE}, {"harp", &HARP},     {"shaker", &SHAKER},      {"brush", &BRUSH},
        {"whoosh", &WHOOSH},
    };
    const auto found = INSTRUMENTS.find(name);
    return found == INSTRUMENTS.end() ? nullptr : found->second;
}

}  // namespace Synth
