/*
 * Turns the words of a recipe's music into timed events in two passes. Expand first replaces
 * phrases and repeats with plain words, then ReadMusic walks these with a running beat and reads
 * each note through readChord and readPitch. Mistakes leave as exceptions through Word::Reject,
 * which names the word at fault.
 */
#include "synth/score/notation.h"

#include <fmt/core.h>

#include <cmath>

namespace Synth {
namespace {

constexpr double ACCENT_FORCE = 1.4;
constexpr double SOFT_FORCE = 0.5;
constexpr double MAX_REPEATS = 64;
constexpr double HIGHEST_PITCH = 127;
// Lets a step of 0.3333 pass for a triplet.
constexpr double BEAT_TOLERANCE = 0.02;

double readPitch(const Word& word, double octaveShift) {
    // A letter's place in this string is its semitone above C, and the spaces stand for the black
    // keys. A4 gives 12 * (4 + 1) + 9 = 69.
    constexpr std::string_view SEMITONES = "C D EF G A B";
    const std::string& text = word.Text;
    const bool altered = text.size() == 3 && (text[1] == '#' || text[1] == 'b');
    const bool shaped = (altered || text.size() == 2) && text.back() >= '0' && text.back() <= '9';
    const std::size_t semitone = shaped ? SEMITONES.find(text[0]) : SEMITONES.npos;
    if (semitone == SEMITONES.npos) word.Reject("is neither a note nor a phrase");

    const int accidental = !altered ? 0 : text[1] == '#' ? 1 : -1;
    const double pitch = 12 * (text.back() - '0' + 1 + octaveShift) + static_cast<int>(semitone) + accidental;
    if (pitch > HIGHEST_PITCH) word.Reject("is too high to play");
    return pitch;
}

// Takes the word by value because the force mark is cut off before the split. "C4+E4>G4!" becomes
// a steady 60 and a glide from 64 to 67, both at force 1.4.
Event readChord(Word word, double beat, const Track& track) {
    Event event{.Start = beat, .Length = track.Step};
    if (word.Text.ends_with('!') || word.Text.ends_with('?')) {
        event.Force = word.Text.ends_with('!') ? ACCENT_FORCE : SOFT_FORCE;
        word.Text.pop_back();
    }
    for (const Word& note : word.Split('+')) {
        Glide& glide = event.Notes.emplace_back();
        for (const Word& pitch : note.Split('>')) glide.push_back(readPitch(pitch, track.Octave));
    }
    return event;
}

void checkBarLine(const Word& word, double beat, double bar) {
    // The distance to the nearest bar line, negative before it: with 4 beats to the bar, beat 3.5
    // is 0.5 early and 4.5 is 0.5 late.
    const double offset = std::remainder(beat, bar);
    if (std::abs(offset) < BEAT_TOLERANCE) return;
    word.Reject(fmt::format("comes {:g} beats {}", std::abs(offset), offset < 0 ? "early" : "late"));
}

}  // namespace

Words Expand(std::span<const Word> music, const Phrases& phrases) {
    Words spelled;
    for (const Word& word : music) {
        const Words parts = word.Split('*');
        const double times = parts.size() > 1 ? parts[1].Number(1, MAX_REPEATS) : 1;
        if (parts.size() > 2 || times != std::floor(times)) word.Reject("needs one whole number of repeats");

        // One lookup is enough, since the parser stores phrases already spelled out.
        const auto phrase = phrases.find(parts[0].Text);
        const Words once = phrase == phrases.end() ? Words{parts[0]} : phrase->second;
        for (int i = 0; i < times; ++i) spelled.insert(spelled.end(), once.begin(), once.end());
    }
    return spelled;
}

void ReadMusic(const Words& music, const Score& score, Track& track) {
    double beat = track.From;
    bool sounding = false;
    for (const Word& word : music) {
        if (word.Text == "|") {
            checkBarLine(word, beat, score.Bar);
            continue;
        }
        // Bar lines skip this check, so one may close the loop. In a loop of 4 beats a step may
        // begin at 3.5 but not at 4, even as a rest or hold.
        if (score.Loop > 0 && beat > score.Loop - BEAT_TOLERANCE) word.Reject("is past the end of the loop");

        if (word.Text == ".") {
            // Also ensures that there is a last event to lengthen. A rest clears the flag, so a
            // hold cannot reach back over it.
            if (!sounding) word.Reject("has no note to hold");
            track.Events.back().Length += track.Step;
        } else {
            sounding = word.Text != "-";
            if (sounding) track.Events.push_back(readChord(word, beat, track));
        }
        beat += track.Step;
    }
}

}  // namespace Synth
