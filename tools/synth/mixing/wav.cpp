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

void PutLittleEndian(std::string& bytes, std::uint32_t value, std::uint32_t size) {
    for (std::uint32_t i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

std::string EncodeWav(const Samples& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * SAMPLE_BYTES);
    std::string wav = "RIFF";
    PutLittleEndian(wav, HEADER_BYTES - 8 + dataBytes, 4);
    wav += "WAVEfmt ";
    PutLittleEndian(wav, FORMAT_BYTES, 4);
    PutLittleEndian(wav, PCM, 2);
    PutLittleEndian(wav, MONO, 2);
    PutLittleEndian(wav, SAMPLE_RATE, 4);
    PutLittleEndian(wav, SAMPLE_RATE * SAMPLE_BYTES, 4);
    PutLittleEndian(wav, SAMPLE_BYTES, 2);
    PutLittleEndian(wav, 8 * SAMPLE_BYTES, 2);
    wav += "data";
    PutLittleEndian(wav, dataBytes, 4);
    for (const float sample : samples)
        PutLittleEndian(wav, static_cast<std::uint32_t>(std::lrint(sample * INT16_MAX)), SAMPLE_BYTES);
    return wav;
}

}  // namespace Synth
