/*
 * Gives names to the numeric codes and fixed texts of an NRBF stream. The enumerations are one
 * byte wide because they are copied to and from the stream as they are. A byte that was read may
 * therefore match no enumerator, so a switch over one needs a default that refuses it.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

// The codes and names of MS-NRBF that the writer and the reader share.
namespace Nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// Tells what a member or array element holds, and so which details follow in the stream. The
// values count up from 0, so their order is part of the format.
enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

// The reader compares by order and refuses whatever lies above `Jagged`.
enum class ArrayShape : std::uint8_t { Single, Jagged };

// The numbers are spelt out because they have a gap: 4 has no name here.
enum class PrimitiveType : std::uint8_t {
    None = 0,  // not in the format: the value is a record of its own
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

inline constexpr std::int32_t MAJOR_VERSION = 1;
inline constexpr std::int32_t MINOR_VERSION = 0;

inline constexpr std::string_view LIST_CLASS = "System.Collections.Generic.List`1";
inline constexpr std::string_view LIST_ITEMS = "_items";
inline constexpr std::string_view LIST_SIZE = "_size";
inline constexpr std::string_view LIST_VERSION = "_version";
inline constexpr std::string_view ENUM_VALUE = "value__";

}  // namespace Nrbf
