/*
 * Plays music and effects through the running game's audio manager and reads the outcome from the
 * audio sources on its child objects. A clip is looked up by name among those channels, so one
 * lookup gives both how many play it and how loud each is. The tests cover the order of music, the
 * limit on crowded effects, and how settings and muting combine.
 */
#include <vector>

#include "engine/audio/audio_source.h"
#include "shell/audio/audio_manager.h"
#include "shell/shell_test.h"

namespace {

class GameAudio : public ShellTest {
protected:
    void SetUp() override { StartPastTutorial(); }

    static AudioManager& Audio() { return AudioManager::Instance(); }

    // The volume of each channel that plays the clip.
    static std::vector<float> VolumesOf(std::string_view clip) {
        std::vector<float> volumes;
        for (const auto& child : Audio().Object().GetChildren()) {
            const auto* channel = child->Get<AudioSource>();
            if (channel->Clip() && channel->Clip()->Name == clip) volumes.push_back(channel->Volume());
        }
        return volumes;
    }

    // Throws if no channel plays the current music, so a test fails here and does not read a wrong
    // volume.
    static float MusicVolume() { return VolumesOf(Audio().CurrentAmbientSound()).at(0); }
};

TEST_F(GameAudio, TheJingleLeadsIntoTheMusicUnlessOtherMusicWasAskedFor) {
    EXPECT_EQ(Audio().CurrentAmbientSound(), Music::START);
    Wait(Audio().GetClipDuration(Music::START));
    EXPECT_EQ(Audio().CurrentAmbientSound(), Music::MAIN);

    Audio().PlayStartSound(Music::START, Music::MAIN);
    // Asked for during the jingle, this replaces MAIN as what follows it. The unknown name after
    // it must not disturb that choice, and the minute's wait goes well past the jingle.
    Audio().PlayAmbientSound(Music::LOTTERY);
    Audio().PlayAmbientSound("no such music");
    Wait(60);
    EXPECT_EQ(Audio().CurrentAmbientSound(), Music::LOTTERY);
}

TEST_F(GameAudio, ACrowdOfEffectsIsCutOffButCannotDrownASpecialOneWhichDipsTheMusic) {
    for (int i = 0; i < 15; ++i) PlaySoundEffect(Sounds::SHOP_OPEN);
    PlaySoundEffect(Sounds::NEW_ANIMAL);
    // Ten of the fifteen get a channel, yet the special effect asked for last still plays at full
    // volume.
    EXPECT_EQ(VolumesOf(Sounds::SHOP_OPEN.Name).size(), 10U);
    EXPECT_EQ(VolumesOf(Sounds::NEW_ANIMAL.Name), std::vector{1.F});
    Wait(0.5);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.7F);
    Wait(10);
    EXPECT_FLOAT_EQ(MusicVolume(), 1);
}

TEST_F(GameAudio, SettingsSilenceTheirOwnKindAndOutlastAnAdsMuting) {
    Audio().SetSoundEffectsOn(false);
    PlaySoundEffect(Sounds::SHOP_OPEN);
    // An effect that is switched off still occupies a channel at volume 0, so the list holds one
    // zero and is not empty.
    EXPECT_EQ(VolumesOf(Sounds::SHOP_OPEN.Name), std::vector{0.F});
    EXPECT_EQ(MusicVolume(), 1);

    for (const bool musicOn : {true, false}) {
        Audio().SetAmbientSoundsOn(musicOn);
        Audio().SetMuted(true);
        EXPECT_EQ(MusicVolume(), 0);
        Audio().SetMuted(false);
        // Unmuting returns to the setting, not to full volume: 0 then 1 with music on, 0 then 0
        // with it off.
        EXPECT_EQ(MusicVolume(), musicOn ? 1 : 0);
        EXPECT_EQ(VolumesOf(Sounds::SHOP_OPEN.Name), std::vector{0.F});
    }
}

}  // namespace
