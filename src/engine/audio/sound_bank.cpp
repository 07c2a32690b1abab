#include "engine/audio/sound_bank.h"

#include <fmt/core.h>

#include "platform/files/resources.h"

std::vector<AudioClip> SoundBank::Clips(const std::string& folder) const {
    constexpr std::size_t HEADER_BYTES = 44;
    std::vector<AudioClip> clips;
    for (const std::string& name : _resources.List("sounds/" + folder)) {
        const std::string resource = fmt::format("sounds/{}/{}.wav", folder, name);
        clips.push_back({name, resource, WavSeconds(_resources.Load(resource, HEADER_BYTES).value_or(""))});
    }
    return clips;
}

ClipId SoundBank::Load(const AudioClip& clip) {
    const auto [entry, isNew] = _loaded.try_emplace(clip.Resource);
    if (isNew) entry->second = _device.LoadClip(_resources.Load(clip.Resource).value_or(""));
    return entry->second;
}
