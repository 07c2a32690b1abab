/*
 * Prints a `Value` tree as compact JSON by walking it recursively and appending to one string.
 * Texts and member names pass through `printText`, which decodes one character at a time and
 * either copies its bytes or writes an escape. Real numbers that JSON has no form for become
 * strings.
 */
#include <fmt/core.h>

#include <bit>
#include <cmath>

#include "platform/formats/json.h"

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Removes the first character from `text`. A malformed sequence gives up one byte only.
char32_t takeCharacter(std::string_view& text) {
    // Indexed by the length in bytes. A code below its entry was spelt with more bytes than it
    // needs, as C0 80 for 0, and counts as malformed.
    constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0x41 has none and stands alone, 0xE2 has three.
    // Exactly one marks a continuation byte, which cannot start a character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return REPLACEMENT_CHARACTER;

    // The mask keeps the lead's own bits. For E2 82 AC it is 0x0F, which leaves 2; the next bytes
    // make it 0x82 and then 0x20AC.
    char32_t code = lead & (0x7Fu >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
        code = code << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < SMALLEST_OF_LENGTH[length] || code > 0x10FFFF || isSurrogate) return REPLACEMENT_CHARACTER;
    text.remove_prefix(length - 1);
    return code;
}

std::string escapeOf(std::uint32_t code) {
    if (code == '"' || code == '\\') return {'\\', static_cast<char>(code)};
    if (code == '\n') return "\\n";
    if (code <= 0xFFFF) return fmt::format("\\u{:04x}", code);
    code -= 0x10000;
    return escapeOf(0xD800 + (code >> 10)) + escapeOf(0xDC00 + (code & 0x3FF));
}

// The shortest digits that read back as the same number. A whole one keeps its point, and so -0.0 its sign.
template <class Real>
std::string realToJson(Real number) {
    if (std::isnan(number)) return "\"NaN\"";
    if (std::isinf(number)) return number > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    const std::string digits = fmt::format("{}", number);
    // "5" becomes "5.0", so that it still reads as a real number; "1e+20" stays as it is.
    return digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
}

class JsonPrinter {
public:
    explicit JsonPrinter(Json::Charset charset) : _charset(charset) {}

    std::string Print(const Value& value) && {
        print(value);
        return std::move(_text);
    }

private:
    void print(const Value& value) {
        switch (value.GetKind()) {
            case Value::Kind::Null: _text += "null"; break;
            case Value::Kind::Bool: _text += value.AsBool() ? "true" : "false"; break;
            case Value::Kind::Integer: _text += std::to_string(value.AsInteger()); break;
            case Value::Kind::Unsigned: _text += std::to_string(value.AsUnsigned()); break;
            // Narrowing comes first so that the digits are the shortest for a float: 0.1f prints
            // as 0.1 and not as 0.10000000149011612.
            case Value::Kind::Single: _text += realToJson(static_cast<float>(value.AsDouble())); break;
            case Value::Kind::Double: _text += realToJson(value.AsDouble()); break;
            case Value::Kind::Date: printText(value.AsDate().ToString()); break;
            case Value::Kind::Text: printText(value.AsText()); break;
            case Value::Kind::Array: printArray(value); break;
            case Value::Kind::Object: printObject(value); break;
        }
    }

    void printArray(const Value& array) {
        _text += '[';
        for (const Value& item : array.Items()) {
            if (&item != &array.Items().front()) _text += ',';
            print(item);
        }
        _text += ']';
    }

    void printObject(const Value& object) {
        _text += '{';
        for (std::size_t i = 0; i < object.Names().size(); ++i) {
            if (i > 0) _text += ',';
            printText(object.Names()[i]);
            _text += ':';
            print(object.Member(i));
        }
        _text += '}';
    }

    void printText(std::string_view text) {
        _text += '"';
        while (!text.empty()) {
            const char* const start = text.data();
            const char32_t code = takeCharacter(text);
            if (needsEscape(code)) {
                _text += escapeOf(code);
            } else {
                // `takeCharacter` has moved the view on, so these are exactly the bytes of the
                // character just decoded.
                _text.append(start, text.data());
            }
        }
        _text += '"';
    }

    bool needsEscape(char32_t code) const {
        // The replacement character is escaped even in UTF-8, since its code may stand for a
        // malformed byte; copying from the source would carry that byte into the output.
        if (code < ' ' || code == '"' || code == '\\' || code == REPLACEMENT_CHARACTER) return true;
        return code > '~' && _charset == Json::Charset::Ascii;
    }

    Json::Charset _charset;
    std::string _text;
};

}  // namespace

std::string Json::Print(const Value& value, Charset charset) {
    return JsonPrinter(charset).Print(value);
}
