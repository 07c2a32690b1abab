#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/formats/record.h"
#include "platform/formats/value.h"
#include "platform/time/date_time.h"

// Describes a storable C++ type at run time. The readers and writers work from these descriptions, so
// they are compiled once rather than once for every record.
struct StoredType {
    enum class Kind {
        Bool,
        Int32,
        UInt32,
        Int64,
        UInt64,
        Single,
        Double,
        Date,
        Text,
        Enum,
        Record,
        List,
        Array,
        Optional
    };

    struct Field {
        const StoredType* Type;
        std::size_t Offset;
        std::string_view Name;

        const void* In(const void* record) const { return static_cast<const char*>(record) + Offset; }
        void* In(void* record) const { return static_cast<char*>(record) + Offset; }
    };

    // `names` is the fields' names, separated by commas.
    static StoredType OfRecord(const char* name, bool isPublic, std::string_view names,
                               std::initializer_list<Field> fields);

    // Sets `object`, which is of this type, from plain data.
    void Fill(void* object, const Value& value) const;

    // The public part of `object` as plain data.
    Value ToValue(const void* object) const;

    const void* ElementAt(const void* container, std::size_t index) const;

    Kind Is;
    std::size_t Size = 0;
    void (*Reset)(void* object) = nullptr;

    // Of records and enumerations.
    const char* Name = nullptr;
    bool IsPublic = true;
    std::vector<Field> Fields;

    // Of lists, arrays and optionals, whose elements lie side by side. `Resize` returns the first element.
    const StoredType* Element = nullptr;
    std::size_t (*Count)(const void* container) = nullptr;
    const void* (*Data)(const void* container) = nullptr;
    void* (*Resize)(void* container, std::size_t count) = nullptr;
};

template <class T>
const StoredType& StoredTypeOf();

// How `StoredTypeOf` describes each sort of type.
namespace StoredTypes {

using Kind = StoredType::Kind;

inline StoredType Describe(const bool&) {
    return {Kind::Bool};
}
inline StoredType Describe(const std::int32_t&) {
    return {Kind::Int32};
}
inline StoredType Describe(const std::uint32_t&) {
    return {Kind::UInt32};
}
inline StoredType Describe(const std::int64_t&) {
    return {Kind::Int64};
}
inline StoredType Describe(const std::uint64_t&) {
    return {Kind::UInt64};
}
inline StoredType Describe(const float&) {
    return {Kind::Single};
}
inline StoredType Describe(const double&) {
    return {Kind::Double};
}
inline StoredType Describe(const DateTime&) {
    return {Kind::Date};
}
inline StoredType Describe(const std::string&) {
    return {Kind::Text};
}

template <class T>
StoredType Describe(const T& sample) {
    if constexpr (std::is_enum_v<T>) {
        static_assert(STORED_ENUM_NAME<T> != nullptr && sizeof(T) == sizeof(std::int32_t));
        return {.Is = Kind::Enum, .Name = STORED_ENUM_NAME<T>};
    } else {
        const auto offsetOf = [&](const void* member) {
            return static_cast<std::size_t>(static_cast<const char*>(member) -
                                            reinterpret_cast<const char*>(&sample));
        };
        return sample.VisitFields([&]<class... Members>(const char* name, bool isPublic, const char* names,
                                                        const Members&... members) {
            return StoredType::OfRecord(name, isPublic, names,
                                        {{&StoredTypeOf<Members>(), offsetOf(&members)}...});
        });
    }
}

template <class Container>
StoredType DescribeSequence(Kind kind, void* (*resize)(void*, std::size_t)) {
    return {
        .Is = kind,
        .Element = &StoredTypeOf<typename Container::value_type>(),
        .Count = [](const void* items) { return static_cast<const Container*>(items)->size(); },
        .Data = [](const void* items) -> const void* { return static_cast<const Container*>(items)->data(); },
        .Resize = resize};
}

template <class T>
StoredType Describe(const std::vector<T>&) {
    return DescribeSequence<std::vector<T>>(Kind::List, [](void* list, std::size_t count) -> void* {
        return (*static_cast<std::vector<T>*>(list) = std::vector<T>(count)).data();
    });
}

template <class T, std::size_t N>
StoredType Describe(const std::array<T, N>&) {
    return DescribeSequence<std::array<T, N>>(Kind::Array, [](void* array, std::size_t) -> void* {
        return static_cast<std::array<T, N>*>(array)->data();
    });
}

template <class T>
StoredType Describe(const std::optional<T>&) {
    static_assert(std::is_class_v<T> && !std::is_same_v<T, DateTime>, "only references can be absent");
    using Optional = std::optional<T>;
    return {
        .Is = Kind::Optional,
        .Element = &StoredTypeOf<T>(),
        .Count = [](const void* held) -> std::size_t {
            return static_cast<const Optional*>(held)->has_value();
        },
        .Data = [](const void* held) -> const void* { return &**static_cast<const Optional*>(held); },
        .Resize = [](void* held, std::size_t) -> void* { return &static_cast<Optional*>(held)->emplace(); }};
}

}  // namespace StoredTypes

template <class T>
const StoredType& StoredTypeOf() {
    static const StoredType TYPE = [] {
        StoredType type = StoredTypes::Describe(T{});
        type.Size = sizeof(T);
        type.Reset = [](void* object) { *static_cast<T*>(object) = T{}; };
        return type;
    }();
    return TYPE;
}

// A record, or a list of them, from plain data. Throws a `FormatError` that names the member at fault.
template <class T>
T FromValue(const Value& value) {
    T object{};
    StoredTypeOf<T>().Fill(&object, value);
    return object;
}

template <class T>
Value ToValue(const T& object) {
    return StoredTypeOf<T>().ToValue(&object);
}
