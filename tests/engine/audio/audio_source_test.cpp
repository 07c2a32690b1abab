#include "engine/audio/audio_source.h"

#include "support/engine_test.h"

namespace {

class Channels : public EngineTest {
protected:
    AudioClip Clip = Engine.Sounds().Clips("ambient").at(0);
    AudioSource& Source = Canvas().AddChild().Add<AudioSource>();
};

TEST_F(Channels, PlayForTheClipsLengthOverThePitchNotCountingPauses) {
    ASSERT_GT(Clip.Length, 0.5);
    Source.Play(Clip, 1, 2);
    Send({HostEvent::Kind::Pause});
    Wait(Clip.Length);
    Engine.Handle({HostEvent::Kind::Resume});
    Wait(Clip.Length / 2 - 0.05);
    EXPECT_EQ(Source.Clip(), &Clip);
    Wait(0.1);
    EXPECT_EQ(Source.Clip(), nullptr);
}

TEST_F(Channels, ALoopPlaysUntilItsObjectIsHidden) {
    Source.Play(Clip, 1, 1, true);
    Wait(Clip.Length * 2);
    EXPECT_TRUE(Source.IsPlaying());
    Source.Object().SetActive(false);
    EXPECT_FALSE(Source.IsPlaying());
}

}  // namespace
