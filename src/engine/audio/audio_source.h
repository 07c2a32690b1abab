#pragma once

#include "engine/audio/sound_bank.h"
#include "engine/scene/component.h"

// One channel of sound. It is playing for as long as its clip lasts by the frame clock, heard or not.
class AudioSource : public Component {
public:
    // The clip must outlive its playing.
    void Play(const AudioClip& clip, float volume = 1, float pitch = 1, bool loop = false);
    void Stop();

    bool IsPlaying() const;
    const AudioClip* Clip() const { return IsPlaying() ? _clip : nullptr; }

    float Volume() const { return _volume; }
    void SetVolume(float volume);

protected:
    void OnCreate() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

private:
    VoiceId _voice = 0;
    const AudioClip* _clip = nullptr;
    double _endTime = 0;
    float _volume = 1;
};
