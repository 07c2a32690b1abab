#pragma once

#include <string>
#include <vector>

#include "platform/audio/silent_audio.h"
#include "platform/graphics/software_renderer.h"
#include "platform/host/host_parts.h"
#include "platform/time/time_source.h"

// The platform with no window and no sound, on a time that passes only when it is told to. It still draws
// screenshots. Links are noted instead of opened.
class HeadlessHost {
public:
    HeadlessHost(const HostOptions& options, DateTime now, std::string language = "en");

    ::Platform& Platform() { return _platform; }
    VirtualTime& Time() { return _time; }
    const std::vector<std::string>& OpenedLinks() const { return _openedLinks; }

private:
    bool noteLink(const std::string& url);

    VirtualTime _time;
    HostParts _parts;
    SoftwareRenderer _renderer;
    SilentAudio _audio;
    ::Platform _platform;
    std::vector<std::string> _openedLinks;
};
