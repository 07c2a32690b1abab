#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "platform/formats/nrbf_codes.h"

class Value;

namespace Nrbf {

// Appends the format's numbers, codes and texts to a stream.
class ByteWriter {
public:
    template <class... Numbers>
    void Put(Numbers... numbers) {
        (PutBytes(&numbers, sizeof numbers), ...);
    }

    void PutBytes(const void* bytes, std::size_t size) {
        _bytes.append(static_cast<const char*>(bytes), size);
    }
    void PutText(std::string_view text);

    std::string Finish() { return std::move(_bytes); }

private:
    std::string _bytes;
};

// Takes the format's numbers, codes and texts from the front of a stream, and throws at its end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : _rest(bytes) {}

    template <class Number>
    Number Take() {
        Number number;
        std::memcpy(&number, takeBytes(sizeof number).data(), sizeof number);
        return number;
    }

    // A length, which is never negative.
    std::size_t TakeCount();
    std::string_view TakeText();
    Value TakePrimitive(PrimitiveType type);

private:
    std::string_view takeBytes(std::size_t size);
    Value takeCharacter();
    Value takeDate();

    std::string_view _rest;
};

}  // namespace Nrbf
