#pragma once

#include "platform/files/data_folder.h"
#include "platform/files/resources.h"
#include "platform/files/settings.h"
#include "platform/graphics/sdl_rasterizer.h"
#include "platform/host/host_options.h"
#include "platform/platform.h"
#include "platform/system/device.h"
#include "platform/system/random.h"
#include "platform/time/device_clock.h"
#include "platform/time/uptime_clock.h"

// The parts of the platform that are the same with a window and without.
class HostParts {
public:
    // Throws when the fonts are missing or the data folder cannot be had.
    HostParts(const HostOptions& options, const TimeSource& time, DeviceOptions device);

    Platform With(Renderer& renderer, AudioDevice& audio);

private:
    Resources _resources;
    SdlRasterizer _rasterizer;
    DataFolder _data;
    Settings _settings;
    Device _device;
    DeviceClock _clock;
    UptimeClock _uptime;
    Random _random;
};
