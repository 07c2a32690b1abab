/*
 * Builds the shared parts from the host's options, then lends them out, with the host's own
 * renderer and audio, as one set of references.
 */
#include "platform/host/host_parts.h"

#include <utility>

#include "platform/system/large_blocks.h"

namespace {

DeviceOptions withSwitches(DeviceOptions device, const HostOptions& options) {
    device.IsDevelopmentBuild = options.Development;
    device.Network = options.Offline ? NetworkReach::Off : options.Network;
    return device;
}

}  // namespace

// Members are built in the order the class declares them: `_data` must come before the settings,
// device and uptime that take it.
HostParts::HostParts(const HostOptions& options, const TimeSource& time, DeviceOptions device)
    : _rasterizer(_resources),
      _data(options.DataDir),
      _settings(_data),
      _device(_data, withSwitches(std::move(device), options)),
      _clock(time),
      _uptime(time, _data),
      _random(options.Seed) {
    KeepLargeBlocksForTheStart();
}

Platform HostParts::With(Renderer& renderer, AudioDevice& audio) {
    return {renderer, _rasterizer, audio, _resources, _data, _settings, _device, _clock, _uptime, _random};
}
