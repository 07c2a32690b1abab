/*
 * Lists the clips of a folder and hands each clip's samples to the device once, remembering the
 * ids by resource name. A clip loaded ahead waits as a future in `_coming` until `Load` moves its
 * id to `_loaded`.
 */
#include "engine/audio/sound_bank.h"

#include <fmt/core.h>

#include "platform/files/resources.h"
#include "platform/system/thread_priority.h"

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
    if (!isNew) return entry->second;
    if (const auto coming = _coming.find(clip.Resource); coming != _coming.end()) {
        // This blocks if the load ahead is still running, which still beats starting a second one.
        entry->second = coming->second.get();
        _coming.erase(coming);
    } else {
        entry->second = _device.LoadClip(_resources.Load(clip.Resource).value_or(""));
    }
    return entry->second;
}

void SoundBank::LoadAhead(const AudioClip& clip) {
    if (_loaded.contains(clip.Resource) || _coming.contains(clip.Resource)) return;
    // The name is copied, since the clip may be gone before the task ends. The future's destructor
    // waits for its task, so the bank's references stay valid.
    _coming.emplace(clip.Resource, std::async(std::launch::async, [&resources = _resources, &device = _device,
                                                                   name = clip.Resource] {
                        RunBelowTheMainThread();
                        return device.LoadClip(resources.Load(name).value_or(""));
                    }));
}
