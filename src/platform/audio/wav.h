#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// What the first 44 bytes of a 16-bit PCM WAV file say about the samples that follow them.
struct WavHeader {
    static constexpr std::size_t SIZE = 44;

    static std::optional<WavHeader> Read(std::string_view wav);

    std::size_t FrameBytes() const { return static_cast<std::size_t>(Channels) * 2; }

    int Channels = 0;
    int SampleRate = 0;
    std::size_t SampleBytes = 0;
};
