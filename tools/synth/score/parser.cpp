/*
 * Reads a recipe statement by statement, from top to bottom, into a Score. The first word decides
 * whether a statement is a track, a phrase or a setting. Order matters: a track is checked against
 * the score's settings and spelled out with the phrases known so far, so both must stand above it.
 */
#include "synth/score/parser.h"

#include <fstream>
#include <span>
#include <sstream>

#include "synth/instruments/orchestra.h"
#include "synth/score/notation.h"
#include "synth/score/words.h"

namespace Synth {
namespace {

// A number that a recipe may set by name.
template <class Owner>
struct Setting {
    // Field points to a member of Owner, so one apply can serve both the score and its tracks. Min
    // and Max are both allowed values.
    std::string_view Name;
    double Owner::*Field;
    double Min;
    double Max;
};

// Loop and cut cannot be set to 0, which leaves 0 to mean that they were not given.
constexpr Setting<Score> SCORE_SETTINGS[] = {
    {"tempo", &Score::Tempo, 20, 400}, {"bar", &Score::Bar, 1, 16},     {"swing", &Score::Swing, 0.5, 0.75},
    {"loop", &Score::Loop, 1, 1024},   {"cut", &Score::Cut, 0.02, 600}, {"room", &Score::Room, 0, 1},
    {"level", &Score::Level, -40, 0},
};

constexpr Setting<Track> TRACK_SETTINGS[] = {
    {"gain", &Track::Gain, 0.01, 10}, {"from", &Track::From, 0, 1024},   {"step", &Track::Step, 0.01, 16},
    {"strum", &Track::Strum, 0, 1},   {"octave", &Track::Octave, -2, 2},
};

template <class Owner, std::size_t COUNT>
void apply(const Setting<Owner> (&settings)[COUNT], const Words& nameAndValue, Owner& owner) {
    const Word& name = nameAndValue[0];
    for (const Setting<Owner>& setting : settings) {
        if (setting.Name != name.Text) continue;
        if (nameAndValue.size() != 2) name.Reject("takes one number");
        owner.*setting.Field = nameAndValue[1].Number(setting.Min, setting.Max);
        return;
    }
    name.Reject("is not a setting");
}

void readSetting(const Words& statement, Score& score) {
    apply(SCORE_SETTINGS, statement, score);
    // Tracks already read were checked against the old bar and loop, so a later change would slip
    // past those checks.
    if (!score.Tracks.empty()) statement[0].Reject("must come before the first \"play\"");
    // Tested after each setting, so the clash is found whichever of the two comes first.
    if (score.Loop > 0 && score.Cut > 0) statement[0].Reject("would make a loop that is cut short");
    if (statement[0].Text == "level") score.LevelLine = statement[0].Line;
}

void readPhrase(const Words& statement, Phrases& phrases) {
    if (statement.size() < 3) statement[0].Reject("needs a name and some music");
    const Word& name = statement[1];
    // Notes begin with a capital, so a phrase can never hide one.
    if (name.Text[0] < 'a' || name.Text[0] > 'z') name.Reject("must begin with a small letter");
    // The music is expanded before the name is stored, so a phrase can use only those above it and
    // never contain itself. Its notes are not read until a track plays them.
    if (!phrases.emplace(name.Text, Expand(std::span(statement).subspan(2), phrases)).second)
        name.Reject("is already a phrase");
}

Track readTrack(const Words& statement, const Score& score, const Phrases& phrases) {
    if (statement.size() < 2) statement[0].Reject("needs an instrument");
    Track track{.Player = FindInstrument(statement[1].Text)};
    if (!track.Player) statement[1].Reject("is not an instrument");

    std::span<const Word> rest = std::span(statement).subspan(2);
    // Settings end at the first word without "=". They must be applied before ReadMusic, which
    // uses the step, start and octave. "gain=2" splits into the name and value that apply expects.
    for (; !rest.empty() && rest[0].Text.find('=') != std::string::npos; rest = rest.subspan(1))
        apply(TRACK_SETTINGS, rest[0].Split('='), track);

    ReadMusic(Expand(rest, phrases), score, track);
    if (track.Events.empty()) statement[1].Reject("has no notes to play");
    return track;
}

}  // namespace

Score ParseScore(const std::string& recipe) {
    Score score;
    Phrases phrases;
    for (const Words& statement : SplitStatements(recipe)) {
        if (statement[0].Text == "play")
            score.Tracks.push_back(readTrack(statement, score, phrases));
        else if (statement[0].Text == "phrase")
            readPhrase(statement, phrases);
        else
            readSetting(statement, score);
    }
    if (score.Tracks.empty()) throw ScoreError(1, "the recipe plays nothing");
    return score;
}

Score LoadScore(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read the recipe");
    std::ostringstream text;
    text << file.rdbuf();
    return ParseScore(text.str());
}

}  // namespace Synth
