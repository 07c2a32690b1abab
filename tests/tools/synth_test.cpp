/*
 * Tests the synthesiser from the text of a recipe to the bytes of a WAV file. Most tests parse and
 * render a short recipe through Perform and measure the samples: their pitch, their ends, or the
 * seam of a loop. One looks at the parsed score alone, and another at the encoder alone. The last
 * renders every score the game ships and compares the loudness of music and effects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <numeric>

#include "synth/mixing/mastering.h"
#include "synth/mixing/mixer.h"
#include "synth/mixing/wav.h"
#include "synth/score/parser.h"

namespace Synth {
namespace {

Samples Perform(const std::string& recipe) {
    return Render(ParseScore(recipe));
}

// Correlates the clip with a turning unit vector, as one term of a Fourier transform does, so the
// phase of the note does not matter. The sum is not divided by the length: compare strengths
// within one clip.
double StrengthAt(const Samples& samples, double hertz) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i)
        sum += static_cast<double>(samples[i]) * std::polar(1.0, TURN * hertz * SecondsOf(i));
    return std::abs(sum);
}

// A clip that starts or stops away from zero clicks. A loop runs on from its end to its start, so
// it is given ten times the tolerance. The clip must not be empty.
void ExpectCleanEnds(const Samples& clip, bool loops) {
    EXPECT_LT(std::abs(clip.front()), loops ? 0.01 : 0.001);
    EXPECT_LT(std::abs(clip.back()), loops ? 0.01 : 0.001);
}

TEST(Synth, NamesTheLineOfAMistake) {
    // Lines count from 1, blank ones included, and an indented line continues the one above but
    // reports its own number. A step is half a beat unless set: C4*7 lasts 3.5 beats, so its bar
    // line comes 0.5 beats early.
    const struct {
        const char* Recipe;
        int Line;
        const char* Message;
    } cases[] = {
        {"# Only a comment", 1, "plays nothing"},
        {"\nspeed 90", 2, "\"speed\" is not a setting"},
        {"tempo", 1, "takes one number"},
        {"tempo 0", 1, "not a number from 20 to 400"},
        {"play kazoo C4", 1, "not an instrument"},
        {"play bell gain=1x C4", 1, "\"1x\" is not a number"},
        {"play bell C4\n  D4 H4", 2, "\"H4\" is neither"},
        {"play bell C4+", 1, "\"\" is neither"},
        {"play harp octave=2 C9", 1, "too high to play"},
        {"phrase tune C4 tune\nplay bell tune", 1, "\"tune\" is neither"},
        {"phrase a C4\nphrase a D4", 2, "already a phrase"},
        {"play bell C4*1.5", 1, "whole number"},
        {"play bell C4 - .", 1, "no note to hold"},
        {"play bell C4*8 |\n  C4*7 |", 2, "0.5 beats early"},
        {"loop 1\nplay bell C4 D4 E4", 2, "\"E4\" is past the end"},
        {"play bell C4\nloop 4", 2, "must come before"},
        {"cut 0.1\nplay bell from=4 C4", 1, "silent"},
        {"room 0\nlevel -1\nplay bell C4", 2, "dB too high"},
    };
    for (const auto& [recipe, line, message] : cases) {
        SCOPED_TRACE(recipe);
        try {
            // Parsing and rendering both run here, so a mistake may be reported by either.
            Perform(recipe);
            ADD_FAILURE() << "The recipe was accepted";
        } catch (const ScoreError& error) {
            EXPECT_EQ(error.Line, line);
            EXPECT_THAT(error.what(), testing::HasSubstr(message));
        }
    }
}

TEST(Synth, SpellsOutPhrasesHoldsChordsAndGlides) {
    const Score score =
        ParseScore("phrase hop C#4+Bb4>C5 . -  # up\nplay bell from=2 step=1 octave=1 hop*2 |");
    // The phrase takes three steps: the chord, a hold and a rest. Played twice from beat 2, its
    // second chord starts at 2 + 3 = 5 and lasts 2. The octave adds 12 to each note: C#4 is 61 and
    // becomes 73, and the glide from 70 to 72 becomes 82 to 84.
    const std::vector<Event>& events = score.Tracks.at(0).Events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].Start, 5);
    EXPECT_EQ(events[1].Length, 2);
    EXPECT_EQ(events[1].Notes, (std::vector<Glide>{{73}, {82, 84}}));
}

TEST(Synth, PlaysInTuneToFiveCents) {
    // If the pitch beats its neighbours ten cents to either side, a symmetric peak lies within
    // five cents of it. For A3 these are about 218.7 and 221.3 Hz.
    const double tenCents = std::exp2(10.0 / 1200);
    for (const std::string instrument : {"marimba", "bell", "bass", "flute", "ukulele", "harp"}) {
        for (const auto& [note, hertz] : {std::pair{"A3", 220.0}, {"E6", 1318.51}}) {
            SCOPED_TRACE(instrument + " " + note);
            const Samples samples = Perform("room 0\nplay " + instrument + " step=1 " + note);
            const double strength = StrengthAt(samples, hertz);
            EXPECT_GT(strength, StrengthAt(samples, hertz * tenCents));
            EXPECT_GT(strength, StrengthAt(samples, hertz / tenCents));
            EXPECT_GT(strength, 10 * StrengthAt(samples, hertz * 1.2));
        }
    }
}

TEST(Synth, ALoopRingsOnAcrossItsSeam) {
    const Samples loop = Perform("loop 2\nplay pad from=1 step=1 A3");
    // Two beats last one second at the tempo a recipe has by default.
    ASSERT_EQ(loop.size(), SampleCount(1));
    ExpectCleanEnds(loop, true);

    // The only note is in the second half, so whatever opens the loop has come round from its end.
    EXPECT_GT(Peak(Samples(loop.begin(), loop.begin() + 400)), 0.3 * Peak(loop));
    const float slopeBefore = loop.back() - loop[loop.size() - 2];
    // The step over the seam must carry on the slope of the last two samples, or the loop would
    // click.
    EXPECT_NEAR(loop.front() - loop.back(), slopeBefore, 0.001);
}

TEST(Synth, WritesAPlainWavFile) {
    using namespace std::string_literals;
    // The suffix keeps the zero bytes, at which a plain literal would end. The size 0x28 is 36
    // bytes of header and 4 of data, and full scale is 32767 both ways, so -1 becomes 01 80.
    EXPECT_EQ(EncodeWav({1, -1}),
              "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0"
              "data\4\0\0\0\xff\x7f\x01\x80"s);
}

TEST(Synth, TheGamesClipsAreCleanAndTheMusicSitsBelowTheEffects) {
    std::vector<double> music, effects;
    for (const auto& file : std::filesystem::recursive_directory_iterator(CONTENT_FOLDER "/sounds")) {
        if (file.path().extension() != ".score") continue;
        SCOPED_TRACE(file.path().string());
        const Score score = LoadScore(file.path().string());
        const Samples clip = Render(score);
        EXPECT_LT(Peak(clip), 1);
        // The mean must be near zero, so that a clip carries no constant offset.
        EXPECT_NEAR(std::accumulate(clip.begin(), clip.end(), 0.0) / clip.size(), 0, 0.001);
        ExpectCleanEnds(clip, score.Loop > 0);
        (file.path().parent_path().filename() == "ambient" ? music : effects).push_back(Loudness(clip));
    }
    // With either list empty there would be no maximum or minimum to take.
    ASSERT_FALSE(music.empty() || effects.empty());
    EXPECT_LT(std::ranges::max(music), std::ranges::min(effects));
}

}  // namespace
}  // namespace Synth
