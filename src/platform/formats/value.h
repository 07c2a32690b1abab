#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/date_time.h"

// Plain data of any shape: what the readers make of their input, and what the JSON writer prints.
// Asking a value for something it is not throws a `FormatError`.
class Value {
public:
    enum class Kind { Null, Bool, Integer, Unsigned, Single, Double, Date, Text, Array, Object };

    // Arrays and objects that lie deeper than this in an input are an error.
    static constexpr int MAX_DEPTH = 32;

    static Value Array() { return Value(Kind::Array); }
    static Value Object() { return Value(Kind::Object); }

    Value() = default;
    Value(bool flag) : _kind(Kind::Bool), _integer(flag) {}
    template <std::signed_integral T>
    Value(T number) : _kind(Kind::Integer), _integer(number) {}
    template <std::unsigned_integral T>
    Value(T number) : _kind(Kind::Unsigned), _integer(static_cast<std::int64_t>(number)) {}
    Value(float number) : _kind(Kind::Single), _real(number) {}
    Value(double number) : _kind(Kind::Double), _real(number) {}
    Value(DateTime date) : _kind(Kind::Date), _integer(date.Ticks) {}
    Value(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
    Value(const char* text) : Value(std::string(text)) {}

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }

    bool AsBool() const;
    // A number with a point serves when it is whole.
    std::int64_t AsInteger() const;
    std::uint64_t AsUnsigned() const;
    // Also reads the texts "NaN", "Infinity" and "-Infinity", for which JSON has no numbers.
    double AsDouble() const;
    // Also reads an ISO 8601 text.
    DateTime AsDate() const;
    const std::string& AsText() const;

    // The elements of an array.
    const std::vector<Value>& Items() const;
    Value& Append(Value item);

    // The members of an object, in their order. Of two with one name, the later counts.
    const std::vector<std::string>& Names() const;
    const Value& Member(std::size_t index) const { return _items.at(index); }
    const Value* Find(std::string_view name) const;
    const Value& operator[](std::string_view name) const;
    Value& Add(std::string name, Value member);

private:
    explicit Value(Kind kind) : _kind(kind) {}

    void expect(Kind kind, const char* description) const;

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    std::vector<std::string> _names;
    std::vector<Value> _items;
};
