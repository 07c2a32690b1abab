#include "platform/formats/stored_type.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/formats/format_error.h"
#include "platform/formats/value.h"

namespace {

template <class T>
T& objectAs(void* object) {
    return *static_cast<T*>(object);
}

template <class T>
const T& objectAs(const void* object) {
    return *static_cast<const T*>(object);
}

template <class T>
T narrowed(std::int64_t number) {
    if (!std::in_range<T>(number)) throw FormatError(fmt::format("{} is out of range", number));
    return static_cast<T>(number);
}

void setEnum(void* object, std::int32_t number) {
    std::memcpy(object, &number, sizeof number);
}

std::int32_t numberOfEnum(const void* object) {
    std::int32_t number = 0;
    std::memcpy(&number, object, sizeof number);
    return number;
}

void fillRecord(const StoredType& type, void* record, const Value& value) {
    for (const StoredType::Field& field : type.Fields) {
        const Value* member = value.Find(field.Name);
        try {
            if (member) field.Type->Fill(field.In(record), *member);
        } catch (const FormatError& error) {
            throw FormatError(fmt::format("{}: {}", field.Name, error.what()));
        }
    }
}

// An array of a fixed length takes as many elements as it has room for.
void fillSequence(const StoredType& type, void* sequence, const std::vector<Value>& items) {
    char* const first = static_cast<char*>(type.Resize(sequence, items.size()));
    const std::size_t count = std::min(items.size(), type.Count(sequence));
    for (std::size_t i = 0; i < count; ++i) {
        try {
            type.Element->Fill(first + i * type.Element->Size, items[i]);
        } catch (const FormatError& error) {
            throw FormatError(fmt::format("row {}: {}", i, error.what()));
        }
    }
}

Value recordToValue(const StoredType& type, const void* record) {
    Value object = Value::Object();
    if (!type.IsPublic) return object;
    for (const StoredType::Field& field : type.Fields) {
        object.Add(std::string(field.Name), field.Type->ToValue(field.In(record)));
    }
    return object;
}

Value sequenceToValue(const StoredType& type, const void* sequence) {
    Value array = Value::Array();
    for (std::size_t i = 0; i < type.Count(sequence); ++i) {
        array.Append(type.Element->ToValue(type.ElementAt(sequence, i)));
    }
    return array;
}

}  // namespace

StoredType StoredType::OfRecord(const char* name, bool isPublic, std::string_view names,
                                std::initializer_list<Field> fields) {
    StoredType type{.Is = Kind::Record, .Name = name, .IsPublic = isPublic, .Fields = fields};
    for (Field& field : type.Fields) {
        names.remove_prefix(names.find_first_not_of(", _"));
        field.Name = names.substr(0, names.find_first_of(", "));
        names.remove_prefix(field.Name.size());
    }
    return type;
}

void StoredType::Fill(void* object, const Value& value) const {
    const bool canBeAbsent = Is == Kind::Text || Is == Kind::Record || Is == Kind::List ||
                             Is == Kind::Array || Is == Kind::Optional;
    if (value.IsNull() && canBeAbsent) return Reset(object);

    switch (Is) {
        case Kind::Bool: objectAs<bool>(object) = value.AsBool(); break;
        case Kind::Int32: objectAs<std::int32_t>(object) = narrowed<std::int32_t>(value.AsInteger()); break;
        case Kind::UInt32:
            objectAs<std::uint32_t>(object) = narrowed<std::uint32_t>(value.AsInteger());
            break;
        case Kind::Int64: objectAs<std::int64_t>(object) = value.AsInteger(); break;
        case Kind::UInt64: objectAs<std::uint64_t>(object) = value.AsUnsigned(); break;
        case Kind::Single: objectAs<float>(object) = static_cast<float>(value.AsDouble()); break;
        case Kind::Double: objectAs<double>(object) = value.AsDouble(); break;
        case Kind::Date: objectAs<DateTime>(object) = value.AsDate(); break;
        case Kind::Text: objectAs<std::string>(object) = value.AsText(); break;
        case Kind::Enum: setEnum(object, narrowed<std::int32_t>(value.AsInteger())); break;
        case Kind::Record: fillRecord(*this, object, value); break;
        case Kind::List:
        case Kind::Array: fillSequence(*this, object, value.Items()); break;
        case Kind::Optional: Element->Fill(Resize(object, 1), value); break;
    }
}

Value StoredType::ToValue(const void* object) const {
    switch (Is) {
        case Kind::Bool: return objectAs<bool>(object);
        case Kind::Int32: return objectAs<std::int32_t>(object);
        case Kind::UInt32: return objectAs<std::uint32_t>(object);
        case Kind::Int64: return objectAs<std::int64_t>(object);
        case Kind::UInt64: return objectAs<std::uint64_t>(object);
        case Kind::Single: return objectAs<float>(object);
        case Kind::Double: return objectAs<double>(object);
        case Kind::Date: return objectAs<DateTime>(object);
        case Kind::Text: return objectAs<std::string>(object);
        case Kind::Enum: return numberOfEnum(object);
        case Kind::Record: return recordToValue(*this, object);
        case Kind::List:
        case Kind::Array: return sequenceToValue(*this, object);
        case Kind::Optional: break;
    }
    return Count(object) > 0 ? Element->ToValue(Data(object)) : Value();
}

const void* StoredType::ElementAt(const void* container, std::size_t index) const {
    return static_cast<const char*>(Data(container)) + index * Element->Size;
}
