/*
 * Reads the fixed 44-byte header of a WAV file and works out the playing time from it alone,
 * without touching the samples.
 */
#include "platform/audio/wav.h"

#include <cstdint>

#include "platform/audio/audio_device.h"

namespace {

// Goes from the last byte to the first, so the first ends up lowest: 44 AC 00 00 gives 0xAC44, or
// 44100. The caller must have checked the length.
std::uint32_t littleEndianAt(std::string_view bytes, std::size_t start, std::size_t length) {
    std::uint32_t value = 0;
    while (length-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[start + length]);
    return value;
}

}  // namespace

std::optional<WavHeader> WavHeader::Read(std::string_view wav) {
    constexpr std::uint32_t PCM = 1;
    if (wav.size() < SIZE || !wav.starts_with("RIFF")) return std::nullopt;
    // Only the plain layout passes: a file with another chunk before its samples is refused.
    if (wav.substr(8, 8) != "WAVEfmt " || wav.substr(36, 4) != "data") return std::nullopt;
    if (littleEndianAt(wav, 20, 2) != PCM || littleEndianAt(wav, 34, 2) != 16) return std::nullopt;

    const WavHeader header{.Channels = static_cast<int>(littleEndianAt(wav, 22, 2)),
                           .SampleRate = static_cast<int>(littleEndianAt(wav, 24, 4)),
                           .SampleBytes = littleEndianAt(wav, 40, 4)};
    // Callers divide by both values, so neither may be zero.
    if (header.Channels < 1 || header.Channels > 2 || header.SampleRate <= 0) return std::nullopt;
    return header;
}

float WavSeconds(std::string_view wav) {
    const auto header = WavHeader::Read(wav);
    if (!header) return 0;
    const std::size_t frames = header->SampleBytes / header->FrameBytes();
    return static_cast<float>(frames) / static_cast<float>(header->SampleRate);
}
