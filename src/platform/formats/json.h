#pragma once

#include <string>
#include <string_view>

#include "platform/formats/format_error.h"
#include "platform/formats/stored_type.h"
#include "platform/formats/value.h"

// JSON text that keeps the order of members, every 64-bit integer and every double exactly.
// Reading throws a `FormatError` on anything malformed, too large or too deeply nested.
namespace Json {

enum class Charset {
    Utf8,
    Ascii,  // other characters become \u escapes
};

Value Parse(std::string_view text);

// One line, without spaces. Bytes that are not UTF-8 become the replacement character.
std::string Print(const Value& value, Charset charset = Charset::Utf8);

// `T` is a record (see record.h) or, for a table, a std::vector of records.
template <class T>
T Read(std::string_view text) {
    return FromValue<T>(Parse(text));
}

template <class T>
std::string Write(const T& object, Charset charset = Charset::Utf8) {
    return Print(ToValue(object), charset);
}

}  // namespace Json
