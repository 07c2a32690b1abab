/*
 * Builds a WAV file in memory by appending its header fields in their fixed order and then the
 * samples, all with the lowest byte first.
 */
#include "synth/mixing/wav.h"

#include <cmath>
#include <cstdint>

namespace Synth {
namespace {

constexpr std::uint32_t HEADER_BYTES = 44;
constexpr std::uint32_t FORMAT_BYTES = 16;
constexpr std::uint32_t SAMPLE_BYTES = 2;
constexpr std::uint32_t PCM = 1;
constexpr std::uint32_t MONO = 1;

void putLittleEndian(std::string& bytes, std::uint32_t value, std::uint32_t size) {
    for (std::uint32_t i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::string EncodeWav(const Samples& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * SAMPLE_BYTES);
    std::string wav = "RIFF";
    // The RIFF size leaves out the 8 bytes of the tag and of the size itself.
    putLittleEndian(wav, HEADER_BYTES - 8 + dataBytes, 4);
    wav += "WAVEfmt ";
    putLittleEndian(wav, FORMAT_BYTES, 4);
    putLittleEndian(wav, PCM, 2);
    putLittleEndian(wav, MONO, 2);
    putLittleEndian(wav, SAMPLE_RATE, 4);
    putLittleEndian(wav, SAMPLE_RATE * SAMPLE_BYTES, 4);
    putLittleEndian(wav, SAMPLE_BYTES, 2);
    putLittleEndian(wav, 8 * SAMPLE_BYTES, 2);
    wav += "data";
    putLittleEndian(wav, dataBytes, 4);
    // Expects samples within -1 and 1, as larger ones would wrap round. A negative value keeps its
    // two's complement in the low two bytes: -1 becomes -32767, written as 01 80.
    for (const float sample : samples)
        putLittleEndian(wav, static_cast<std::uint32_t>(std::lrint(sample * INT16_MAX)), SAMPLE_BYTES);
    return wav;
}

}  // namespace Synth
