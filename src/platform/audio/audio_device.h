#pragma once

#include <string_view>

using ClipId = int;
using VoiceId = int;

// Plays clips on voices. It keeps no account of what is playing: the engine does that by the frame
// clock, so channels behave the same with no sound device at all.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Takes the bytes of a 16-bit PCM WAV file. It may be called on any thread.
    virtual ClipId LoadClip(std::string_view wav) = 0;

    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;

    virtual void Play(VoiceId voice, ClipId clip, float gain, float pitch, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;

    // Holds every voice where it is while the game is paused.
    virtual void SetSuspended(bool suspended) = 0;
};

// The length in seconds of a WAV file, for which its first 44 bytes are enough; 0 when it is none.
float WavSeconds(std::string_view wav);
