#pragma once

#include <atomic>

#include "platform/audio/audio_device.h"

// Plays nothing: for a machine with no sound device, and for the headless host.
class SilentAudio : public AudioDevice {
public:
    ClipId LoadClip(std::string_view) override { return ++_lastId; }
    VoiceId CreateVoice() override { return ++_lastId; }
    void DestroyVoice(VoiceId) override {}
    void Play(VoiceId, ClipId, float, float, bool) override {}
    void Stop(VoiceId) override {}
    void SetGain(VoiceId, float) override {}
    void SetSuspended(bool) override {}

private:
    std::atomic<int> _lastId = 0;
};
