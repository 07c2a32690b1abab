/*
 * Checks how long a source holds its clip, and that a sound bank passes a clip to the audio device
 * a single time. The first two tests play on the engine's own source and move time on with Wait;
 * the last builds a separate bank over a recording device.
 */
#include "engine/audio/audio_source.h"

#include <vector>

#include "engine/audio/sound_bank.h"
#include "platform/audio/silent_audio.h"
#include "platform/files/resources.h"
#include "support/engine_test.h"

namespace {

class Channels : public EngineTest {
protected:
    // The source gives back this object's address, so the clip has to outlive its playing.
    AudioClip Clip = Engine.Sounds().Clips("ambient").at(0);
    AudioSource& Source = Canvas().AddChild().Add<AudioSource>();
};

TEST_F(Channels, PlayForTheClipsLengthOverThePitchNotCountingPauses) {
    ASSERT_GT(Clip.Length, 0.5);
    Source.Play(Clip, 1, 2);
    Send({HostEvent::Kind::Pause});
    // A whole clip length, which would end the sound if the pause counted.
    Wait(Clip.Length);
    Engine.Handle({HostEvent::Kind::Resume});
    // At pitch 2 the clip lasts half its length; the waits stop 0.05 short of that, then pass it.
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

// Music is loaded ahead on another thread, so that the frame that starts it does not read it.
TEST_F(Channels, AClipLoadedAheadIsHandedOverWholeAndOnce) {
    struct Recording : SilentAudio {
        ClipId LoadClip(std::string_view wav) override {
            Sizes.push_back(wav.size());
            return SilentAudio::LoadClip(wav);
        }
        std::vector<std::size_t> Sizes;
    } device;
    SoundBank bank(Engine.Host().Resources, device);
    bank.LoadAhead(Clip);
    bank.LoadAhead(Clip);
    const ClipId clip = bank.Load(Clip);
    EXPECT_EQ(bank.Load(Clip), clip);
    // One entry, as long as the resource, stands for all four requests.
    EXPECT_EQ(device.Sizes, std::vector{Engine.Host().Resources.Load(Clip.Resource)->size()});
}

}  // namespace
