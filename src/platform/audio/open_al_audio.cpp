#include "platform/audio/open_al_audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/audio/silent_audio.h"
#include "platform/audio/wav.h"
#include "platform/files/file_descriptor.h"
#include "platform/system/log.h"

namespace {

// Clips are OpenAL's buffers and voices its sources, under their own numbers.
class OpenAlAudio : public AudioDevice {
public:
    OpenAlAudio(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        alcMakeContextCurrent(context);
    }

    ~OpenAlAudio() override {
        alDeleteSources(static_cast<ALsizei>(_sources.size()), _sources.data());
        alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    ClipId LoadClip(std::string_view wav) override {
        const auto header = WavHeader::Read(wav);
        if (!header) return AL_NONE;
        const std::string_view samples = wav.substr(WavHeader::SIZE, header->SampleBytes);
        const std::size_t wholeFrames = samples.size() - samples.size() % header->FrameBytes();
        ALuint buffer = AL_NONE;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, header->Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(wholeFrames), header->SampleRate);
        const std::scoped_lock hold(_buffersLock);
        _buffers.push_back(buffer);
        return static_cast<ClipId>(buffer);
    }

    VoiceId CreateVoice() override {
        ALuint& source = _sources.emplace_back();
        alGenSources(1, &source);
        return static_cast<VoiceId>(source);
    }

    void DestroyVoice(VoiceId voice) override {
        const auto source = static_cast<ALuint>(voice);
        alDeleteSources(1, &source);
        std::erase(_sources, source);
    }

    void Play(VoiceId voice, ClipId clip, float gain, float pitch, bool loop) override {
        alSourceStop(voice);
        alSourcei(voice, AL_BUFFER, clip);
        alSourcef(voice, AL_PITCH, pitch);
        alSourcei(voice, AL_LOOPING, loop);
        SetGain(voice, gain);
        alSourcePlay(voice);
    }

    void Stop(VoiceId voice) override { alSourceStop(voice); }

    void SetGain(VoiceId voice, float gain) override { alSourcef(voice, AL_GAIN, std::max(gain, 0.0f)); }

    // Pausing the whole device also stops its mixer, so a minimised game uses no processor time.
    void SetSuspended(bool suspended) override {
        void* entry = alcGetProcAddress(_device, suspended ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT");
        if (entry) reinterpret_cast<LPALCDEVICEPAUSESOFT>(entry)(_device);
    }

private:
    ALCdevice* _device;
    ALCcontext* _context;
    std::mutex _buffersLock;  // clips may be loaded on another thread
    std::vector<ALuint> _buffers;
    std::vector<ALuint> _sources;
};

// The sound libraries write many lines about each device that they try in vain. Those are only shown to
// someone who has asked for OpenAL's log.
ALCdevice* openDeviceQuietly() {
    const FileDescriptor errors(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0));
    const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (!errors.IsOpen() || !nowhere.IsOpen() || std::getenv("ALSOFT_LOGLEVEL"))
        return alcOpenDevice(nullptr);
    dup2(nowhere.Number(), STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors.Number(), STDERR_FILENO);
    return device;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    if (ALCdevice* device = openDeviceQuietly()) {
        // The sounds are flat stereo, which the headphone filter for sounds in space would only colour.
        const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
        if (ALCcontext* context = alcCreateContext(device, attributes))
            return std::make_unique<OpenAlAudio>(device, context);
        alcCloseDevice(device);
    }
    Log::Warning("no sound device: the game runs silent");
    return std::make_unique<SilentAudio>();
}
