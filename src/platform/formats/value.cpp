#include "platform/formats/value.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "platform/formats/format_error.h"

namespace {

constexpr double TWO_TO_THE_63 = 9223372036854775808.0;

}  // namespace

bool Value::AsBool() const {
    expect(Kind::Bool, "true or false");
    return _integer != 0;
}

std::int64_t Value::AsInteger() const {
    if (_kind == Kind::Integer || (_kind == Kind::Unsigned && _integer >= 0)) return _integer;
    const double number = AsDouble();
    if (number != std::trunc(number) || number < -TWO_TO_THE_63 || number >= TWO_TO_THE_63) {
        throw FormatError("expected a whole number of 64 bits");
    }
    return static_cast<std::int64_t>(number);
}

std::uint64_t Value::AsUnsigned() const {
    if (_kind == Kind::Unsigned) return static_cast<std::uint64_t>(_integer);
    const std::int64_t number = AsInteger();
    if (number < 0) throw FormatError("expected a number that is not negative");
    return static_cast<std::uint64_t>(number);
}

double Value::AsDouble() const {
    if (_kind == Kind::Single || _kind == Kind::Double) return _real;
    if (_kind == Kind::Integer) return static_cast<double>(_integer);
    if (_kind == Kind::Unsigned) return static_cast<double>(static_cast<std::uint64_t>(_integer));
    if (_text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (_text == "Infinity") return std::numeric_limits<double>::infinity();
    if (_text == "-Infinity") return -std::numeric_limits<double>::infinity();
    throw FormatError("expected a number");
}

DateTime Value::AsDate() const {
    if (_kind == Kind::Date) return {_integer};
    if (const auto date = DateTime::Parse(_text)) return *date;
    throw FormatError("expected a date");
}

const std::string& Value::AsText() const {
    expect(Kind::Text, "a text");
    return _text;
}

const std::vector<Value>& Value::Items() const {
    expect(Kind::Array, "an array");
    return _items;
}

Value& Value::Append(Value item) {
    expect(Kind::Array, "an array");
    _items.push_back(std::move(item));
    return *this;
}

const std::vector<std::string>& Value::Names() const {
    expect(Kind::Object, "an object");
    return _names;
}

const Value* Value::Find(std::string_view name) const {
    for (std::size_t i = Names().size(); i-- > 0;) {
        if (_names[i] == name) return &_items[i];
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view name) const {
    if (const Value* member = Find(name)) return *member;
    throw FormatError(fmt::format("expected a member \"{}\"", name));
}

Value& Value::Add(std::string name, Value member) {
    expect(Kind::Object, "an object");
    _names.push_back(std::move(name));
    _items.push_back(std::move(member));
    return *this;
}

void Value::expect(Kind kind, const char* description) const {
    if (_kind != kind) throw FormatError(fmt::format("expected {}", description));
}
