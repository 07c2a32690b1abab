/*
 * Drives one device voice, created and destroyed with the component, and judges by the engine's
 * clock, not by the device, whether it is playing.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/engine.h"

void AudioSource::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    Engine& engine = Engine::Get();
    _clip = &clip;
    _volume = volume;
    // A loop never ends by itself. Otherwise pitch shortens the time: 3 seconds at pitch 1.5 end
    // after 2.
    _endTime = loop ? std::numeric_limits<double>::infinity() : engine.Time() + clip.Length / pitch;
    engine.Host().Audio.Play(_voice, engine.Sounds().Load(clip), volume, pitch, loop);
}

void AudioSource::Stop() {
    // Without a clip `IsPlaying` is false at once, whatever the end time.
    _clip = nullptr;
    Engine::Get().Host().Audio.Stop(_voice);
}

bool AudioSource::IsPlaying() const {
    return _clip && Engine::Get().Time() < _endTime;
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    Engine::Get().Host().Audio.SetGain(_voice, volume);
}

void AudioSource::OnCreate() {
    _voice = Engine::Get().Host().Audio.CreateVoice();
}

void AudioSource::OnDestroy() {
    Engine::Get().Host().Audio.DestroyVoice(_voice);
}
