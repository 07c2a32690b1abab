#pragma once

#include <string>
#include <string_view>

#include "platform/formats/format_error.h"
#include "platform/formats/stored_type.h"
#include "platform/formats/value.h"

// Streams in the published binary format MS-NRBF, each with one record (see record.h) as its root.
// Reading makes plain data only, whatever types a stream names, and throws a `FormatError` on a stream
// that is cut short, malformed, cyclic, too large or too deeply nested.
namespace Nrbf {

std::string Write(const StoredType& type, const void* record);

// The root object, which must be of the class `rootName`. Generic lists come back as arrays, enumerations
// as their numbers.
Value Parse(std::string_view bytes, std::string_view rootName);

template <class Record>
std::string Write(const Record& record) {
    return Write(StoredTypeOf<Record>(), &record);
}

template <class Record>
Record Read(std::string_view bytes) {
    return FromValue<Record>(Parse(bytes, StoredTypeOf<Record>().Name));
}

}  // namespace Nrbf
