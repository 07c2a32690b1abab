/*
 * Encodes texts and decodes the primitive values of an NRBF stream. Every read ends in
 * `takeBytes`, which checks the size before it moves forward, so a short stream throws instead of
 * being read past its end. The reader holds only a view: texts it returns as views point into the
 * stream and last no longer than its bytes.
 */
#include "platform/formats/nrbf_bytes.h"

#include <algorithm>

#include "platform/formats/format_error.h"
#include "platform/formats/value.h"

namespace Nrbf {
namespace {

// A text's length is stored seven bits to a byte, the top bit saying that more follow.
constexpr int LENGTH_BITS = 7;
// Serves both as the flag bit and as the first value that no longer fits in one byte.
constexpr std::uint8_t MORE_LENGTH = 0x80;
constexpr int MAX_LENGTH_BYTES = 5;

// The two top bits of a date tell its time zone.
constexpr std::int64_t TICKS_MASK = (std::int64_t{1} << 62) - 1;

}  // namespace

void ByteWriter::PutText(std::string_view text) {
    std::size_t length = text.size();
    // A length of 300 is written as AC 02: the low byte of 300 | 0x80 is 0xAC, and 300 >> 7 leaves
    // 2.
    for (; length >= MORE_LENGTH; length >>= LENGTH_BITS)
        Put(static_cast<std::uint8_t>(length | MORE_LENGTH));
    Put(static_cast<std::uint8_t>(length));
    _bytes += text;
}

std::size_t ByteReader::TakeCount() {
    const auto count = Take<std::int32_t>();
    if (count < 0) throw FormatError("the stream holds a negative length");
    return static_cast<std::size_t>(count);
}

std::string_view ByteReader::TakeText() {
    std::uint64_t length = 0;
    for (int i = 0; i < MAX_LENGTH_BYTES; ++i) {
        const std::uint64_t byte = Take<std::uint8_t>();
        // The lowest seven bits come first: AC 02 gives 44 + (2 << 7) = 300. Five groups need 35
        // bits, which is why the sum is 64 bits wide.
        length |= (byte % MORE_LENGTH) << (i * LENGTH_BITS);
        if (byte < MORE_LENGTH) return takeBytes(length);
    }
    // Reached when even the fifth byte says that more follow.
    throw FormatError("the stream holds a malformed text length");
}

Value ByteReader::TakePrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return Take<std::uint8_t>() != 0;
        case PrimitiveType::Byte: return Take<std::uint8_t>();
        case PrimitiveType::SByte: return Take<std::int8_t>();
        case PrimitiveType::Int16: return Take<std::int16_t>();
        case PrimitiveType::UInt16: return Take<std::uint16_t>();
        case PrimitiveType::Int32: return Take<std::int32_t>();
        case PrimitiveType::UInt32: return Take<std::uint32_t>();
        case PrimitiveType::Int64:
        case PrimitiveType::TimeSpan: return Take<std::int64_t>();
        case PrimitiveType::UInt64: return Take<std::uint64_t>();
        case PrimitiveType::Single: return Take<float>();
        case PrimitiveType::Double: return Take<double>();
        // A decimal is stored as text and stays text, so no digit is lost to rounding.
        case PrimitiveType::Decimal: return std::string(TakeText());
        case PrimitiveType::Char: return takeCharacter();
        case PrimitiveType::DateTime: return takeDate();
        default: throw FormatError("the stream holds an unknown primitive type");
    }
}

std::string_view ByteReader::takeBytes(std::size_t size) {
    // Comparing with what is left, instead of adding to a position, keeps a huge size from
    // wrapping round.
    if (size > _rest.size()) throw FormatError("the stream is cut short");
    const std::string_view bytes = _rest.substr(0, size);
    _rest.remove_prefix(size);
    return bytes;
}

Value ByteReader::takeCharacter() {
    const auto lead = Take<std::uint8_t>();
    // The lead byte tells the length as in UTF-8: 0xE2 takes two more bytes. 0x41 has no leading
    // ones, so `max` raises its length to 1 and none follow.
    const auto length = static_cast<std::size_t>(std::max(std::countl_one(lead), 1));
    return static_cast<char>(lead) + std::string(takeBytes(length - 1));
}

Value ByteReader::takeDate() {
    // With the top bits masked off the ticks cannot be negative, so only the upper bound needs a
    // check.
    const std::int64_t ticks = Take<std::int64_t>() & TICKS_MASK;
    if (ticks > DateTime::MAX_TICKS) throw FormatError("the stream holds a date beyond the calendar");
    return DateTime{ticks};
}

}  // namespace Nrbf
