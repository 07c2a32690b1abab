#include <fmt/core.h>

#include <unordered_map>
#include <utility>

#include "platform/formats/nrbf.h"
#include "platform/formats/nrbf_bytes.h"

namespace Nrbf {
namespace {

using Kind = StoredType::Kind;

constexpr std::string_view OWN_LIBRARY = "Zummerby";
constexpr std::string_view SYSTEM_LIBRARY = "mscorlib";
constexpr std::int32_t ROOT_ID = 1;
constexpr std::int32_t LIBRARY_ID = 2;
constexpr std::int32_t NO_HEADERS = -1;

// In the stream any reference may be null, so an optional has the type of what it holds.
const StoredType& heldType(const StoredType& type) {
    return type.Is == Kind::Optional ? *type.Element : type;
}

bool isAbsent(const StoredType& type, const void* object) {
    return type.Is == Kind::Optional && type.Count(object) == 0;
}

struct PrimitiveForm {
    PrimitiveType Code = PrimitiveType::None;
    const char* Name = nullptr;
};

PrimitiveForm primitiveOf(const StoredType& type) {
    switch (type.Is) {
        case Kind::Bool: return {PrimitiveType::Boolean, "System.Boolean"};
        case Kind::Int32: return {PrimitiveType::Int32, "System.Int32"};
        case Kind::UInt32: return {PrimitiveType::UInt32, "System.UInt32"};
        case Kind::Int64: return {PrimitiveType::Int64, "System.Int64"};
        case Kind::UInt64: return {PrimitiveType::UInt64, "System.UInt64"};
        case Kind::Single: return {PrimitiveType::Single, "System.Single"};
        case Kind::Double: return {PrimitiveType::Double, "System.Double"};
        case Kind::Date: return {PrimitiveType::DateTime, "System.DateTime"};
        default: return {};
    }
}

bool isOwn(const StoredType& declared) {
    const StoredType& type = heldType(declared);
    return type.Is == Kind::Array ? isOwn(*type.Element) : type.Name != nullptr;
}

std::string classNameOf(const StoredType& declared) {
    const StoredType& type = heldType(declared);
    switch (type.Is) {
        case Kind::Text: return "System.String";
        case Kind::Enum:
        case Kind::Record: return type.Name;
        case Kind::Array: return classNameOf(*type.Element) + "[]";
        case Kind::List:
            return fmt::format("{}[[{}, {}]]", LIST_CLASS, classNameOf(*type.Element),
                               isOwn(*type.Element) ? OWN_LIBRARY : SYSTEM_LIBRARY);
        default: return primitiveOf(type).Name;
    }
}

BinaryType binaryTypeOf(const StoredType& declared) {
    const StoredType& type = heldType(declared);
    if (primitiveOf(type).Name) return BinaryType::Primitive;
    if (type.Is == Kind::Text) return BinaryType::String;
    if (type.Is == Kind::Array) {
        const BinaryType element = binaryTypeOf(*type.Element);
        if (element == BinaryType::Primitive) return BinaryType::PrimitiveArray;
        if (element == BinaryType::String) return BinaryType::StringArray;
    }
    return isOwn(type) ? BinaryType::Class : BinaryType::SystemClass;
}

// Writes the root and then, breadth first, the records that it refers to. Texts and enumerations stand
// where they are used; a class is described once, and a text that recurs is written once.
class StreamWriter {
public:
    std::string Write(const StoredType& type, const void* root) && {
        _out.Put(RecordType::SerializedStreamHeader, ROOT_ID, NO_HEADERS, MAJOR_VERSION, MINOR_VERSION);
        _out.Put(RecordType::BinaryLibrary, LIBRARY_ID);
        _out.PutText(OWN_LIBRARY);
        _referred.push_back({type.Is, &type, root, ROOT_ID});
        for (std::size_t next = 0; next < _referred.size(); ++next) writeReferred(_referred[next]);
        _out.Put(RecordType::MessageEnd);
        return _out.Finish();
    }

private:
    // A list is referred to twice: as the list class, and from there as the array of its elements.
    struct Referred {
        Kind As;
        const StoredType* Type;
        const void* Object;
        std::int32_t Id;
    };

    // By value, because writing one adds others to the queue.
    void writeReferred(Referred referred) {
        const auto [as, type, object, id] = referred;
        if (as == Kind::Array) return writeArray(*type, object, id);
        writeClass(*type, id);
        if (as == Kind::List) {
            refer(Kind::Array, *type, object);
            _out.Put(countOf(*type, object), std::int32_t{0});
        }
        for (const StoredType::Field& field : type->Fields) writeValue(*field.Type, field.In(object));
    }

    void writeValue(const StoredType& type, const void* object) {
        if (isAbsent(type, object)) return _out.Put(RecordType::ObjectNull);
        switch (type.Is) {
            case Kind::Optional: return writeValue(*type.Element, type.Data(object));
            case Kind::Text: return writeText(*static_cast<const std::string*>(object));
            case Kind::Record:
            case Kind::List:
            case Kind::Array: return refer(type.Is, type, object);
            case Kind::Enum: writeClass(type, ++_lastId); [[fallthrough]];
            default: _out.PutBytes(object, type.Size);
        }
    }

    void refer(Kind as, const StoredType& type, const void* object) {
        _referred.push_back({as, &type, object, ++_lastId});
        _out.Put(RecordType::MemberReference, _lastId);
    }

    void writeText(std::string_view text) {
        const auto [known, isNew] = _textIds.try_emplace(text, _lastId + 1);
        if (!isNew) return _out.Put(RecordType::MemberReference, known->second);
        _out.Put(RecordType::BinaryObjectString, ++_lastId);
        _out.PutText(text);
    }

    void writeClass(const StoredType& type, std::int32_t id) {
        const auto [known, isNew] = _classIds.try_emplace(&type, id);
        if (!isNew) return _out.Put(RecordType::ClassWithId, id, known->second);

        _out.Put(
            isOwn(type) ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes,
            id);
        _out.PutText(classNameOf(type));
        const StoredType* const int32 = &StoredTypeOf<std::int32_t>();
        if (type.Is == Kind::List) {
            const StoredType items{.Is = Kind::Array, .Element = type.Element};
            writeMembers({{&items, 0, LIST_ITEMS}, {int32, 0, LIST_SIZE}, {int32, 0, LIST_VERSION}});
        } else if (type.Is == Kind::Enum) {
            writeMembers({{int32, 0, ENUM_VALUE}});
        } else {
            writeMembers(type.Fields);
        }
        if (isOwn(type)) _out.Put(LIBRARY_ID);
    }

    void writeMembers(const std::vector<StoredType::Field>& fields) {
        _out.Put(static_cast<std::int32_t>(fields.size()));
        for (const StoredType::Field& field : fields) _out.PutText(field.Name);
        for (const StoredType::Field& field : fields) _out.Put(binaryTypeOf(*field.Type));
        for (const StoredType::Field& field : fields) writeTypeDetails(*field.Type);
    }

    void writeTypeDetails(const StoredType& type) {
        switch (binaryTypeOf(type)) {
            case BinaryType::Primitive: return _out.Put(primitiveOf(type).Code);
            case BinaryType::PrimitiveArray: return _out.Put(primitiveOf(*heldType(type).Element).Code);
            case BinaryType::SystemClass: return _out.PutText(classNameOf(type));
            case BinaryType::Class: _out.PutText(classNameOf(type)); return _out.Put(LIBRARY_ID);
            default: return;
        }
    }

    void writeArray(const StoredType& type, const void* array, std::int32_t id) {
        const StoredType& element = *type.Element;
        writeArrayHeader(element, id, countOf(type, array));
        std::int32_t nulls = 0;
        for (std::size_t i = 0; i < type.Count(array); ++i) {
            if (isAbsent(element, type.ElementAt(array, i))) {
                ++nulls;
            } else {
                writeNulls(std::exchange(nulls, 0));
                writeValue(element, type.ElementAt(array, i));
            }
        }
        writeNulls(nulls);
    }

    void writeArrayHeader(const StoredType& element, std::int32_t id, std::int32_t length) {
        const BinaryType binaryType = binaryTypeOf(element);
        if (binaryType == BinaryType::Primitive) {
            _out.Put(RecordType::ArraySinglePrimitive, id, length, primitiveOf(element).Code);
        } else if (binaryType == BinaryType::String) {
            _out.Put(RecordType::ArraySingleString, id, length);
        } else {
            const ArrayShape shape =
                heldType(element).Is == Kind::Array ? ArrayShape::Jagged : ArrayShape::Single;
            const std::int32_t rank = 1;
            _out.Put(RecordType::BinaryArray, id, shape, rank, length, binaryType);
            writeTypeDetails(element);
        }
    }

    void writeNulls(std::int32_t count) {
        if (count > UINT8_MAX) {
            _out.Put(RecordType::ObjectNullMultiple, count);
        } else if (count > 1) {
            _out.Put(RecordType::ObjectNullMultiple256, static_cast<std::uint8_t>(count));
        } else if (count == 1) {
            _out.Put(RecordType::ObjectNull);
        }
    }

    static std::int32_t countOf(const StoredType& type, const void* sequence) {
        return static_cast<std::int32_t>(type.Count(sequence));
    }

    ByteWriter _out;
    std::int32_t _lastId = LIBRARY_ID;
    std::vector<Referred> _referred;
    std::unordered_map<const StoredType*, std::int32_t> _classIds;
    std::unordered_map<std::string_view, std::int32_t> _textIds;
};

}  // namespace

std::string Write(const StoredType& type, const void* record) {
    return StreamWriter().Write(type, record);
}

}  // namespace Nrbf
