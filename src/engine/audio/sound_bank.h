#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"

class Resources;

struct AudioClip {
    std::string Name;
    std::string Resource;
    float Length = 0;  // in seconds
};

// The sound resources. A clip's samples are handed to the device when it is first played. A long clip
// takes a while to read and to hand over, so one that is known to be needed soon can be loaded ahead, off
// the frame.
class SoundBank {
public:
    SoundBank(const Resources& resources, AudioDevice& device) : _resources(resources), _device(device) {}

    // The clips of one folder below "sounds".
    std::vector<AudioClip> Clips(const std::string& folder) const;

    ClipId Load(const AudioClip& clip);
    void LoadAhead(const AudioClip& clip);

private:
    const Resources& _resources;
    AudioDevice& _device;
    std::map<std::string, ClipId> _loaded;
    std::map<std::string, std::future<ClipId>> _coming;
};
