#pragma once

#include <memory>

#include "platform/audio/audio_device.h"

// The system's default sound device through OpenAL, or a silent one when there is none.
std::unique_ptr<AudioDevice> OpenAudioDevice();
