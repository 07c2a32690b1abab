/*
 * Parses an NRBF stream into a flat `Graph`: objects filed by id, whose cells hold a primitive, a
 * null or the id of another object. `GraphReader` checks the header and then takes records up to
 * the end marker. Instances and arrays fill their cells through `readCells`, which goes back to
 * `readObject` when a cell holds a whole object. References are kept as ids and not followed, so
 * one may name an object that comes later. One `Budget` is charged for objects, members and array
 * lengths throughout the read.
 */
#include "platform/formats/nrbf_graph.h"

#include <fmt/core.h>

#include "platform/formats/format_error.h"
#include "platform/formats/nrbf_bytes.h"

namespace Nrbf {
namespace {

// Reads a stream record by record into its graph.
class GraphReader {
public:
    GraphReader(std::string_view bytes, Graph& graph) : _in(bytes), _graph(graph) {}

    void Read() {
        readHeader();
        for (RecordType type = takeRecordType(); type != RecordType::MessageEnd; type = takeRecordType()) {
            readObject(type, 0);
        }
    }

private:
    void readHeader() {
        const auto type = _in.Take<RecordType>();
        _graph.RootId = takeId();
        // The header's second id is taken only to step past it.
        takeId();
        const auto major = _in.Take<std::int32_t>();
        const auto minor = _in.Take<std::int32_t>();
        if (type != RecordType::SerializedStreamHeader || major != MAJOR_VERSION || minor != MINOR_VERSION) {
            throw FormatError("not an MS-NRBF stream");
        }
    }

    // A library may precede any record. Its name matters only to a reader that would load it.
    RecordType takeRecordType() {
        auto type = _in.Take<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = _in.Take<RecordType>()) {
            takeId();
            _in.TakeText();
        }
        return type;
    }

    std::int32_t takeId() { return _in.Take<std::int32_t>(); }

    std::int32_t readObject(RecordType type, int depth) {
        // Nested objects recurse through `readCells`, so this bounds the call stack as well as the
        // tree.
        if (depth > Value::MAX_DEPTH) throw FormatError("the stream is nested too deeply");
        _budget.Spend(1);
        const std::int32_t id = takeId();
        // The object is filed before its contents are read, so a nested record that reuses the id
        // is caught too. Its reference stays in use while nested objects are added, so `Objects`
        // must keep its elements in place.
        const auto [entry, isNew] = _graph.Objects.try_emplace(id);
        if (!isNew) throw FormatError(fmt::format("the stream holds object {} twice", id));
        readContents(type, entry->second, depth);
        return id;
    }

    void readContents(RecordType type, GraphObject& object, int depth) {
        switch (type) {
            case RecordType::BinaryObjectString: object.Text = _in.TakeText(); return;
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: return readInstance(type, object, depth);
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: return readArray(type, object, depth);
            default: throw FormatError(fmt::format("unexpected record of type {}", static_cast<int>(type)));
        }
    }

    void readInstance(RecordType type, GraphObject& object, int depth) {
        // `ClassWithId` names an earlier object instead of describing its class again, and shares
        // that object's layout. The pointer is null when the id belongs to a text, an array or the
        // very object being read, hence the check below.
        object.Class = type == RecordType::ClassWithId ? _graph.At(takeId()).Class : readLayout();
        if (!object.Class) throw FormatError("the stream uses a class that it has not described");
        // This record has a library id after its layout. Left unread, its four bytes would be
        // taken for the first member.
        if (type == RecordType::ClassWithMembersAndTypes) takeId();

        const std::vector<PrimitiveType>& types = object.Class->MemberTypes;
        _budget.Spend(types.size());
        // One call may fill several members with a run of nulls, so the loop goes by the cells
        // present. A run of 0 adds none but still uses up bytes, so a finite stream ends the loop.
        while (object.Cells.size() < types.size()) {
            readCells(object.Cells, types[object.Cells.size()], types.size(), depth);
        }
    }

    const ClassLayout* readLayout() {
        // Instances keep a pointer to this layout, so `Classes` must not move its elements as it
        // grows.
        ClassLayout& layout = _graph.Classes.emplace_back();
        layout.Name = _in.TakeText();
        const std::size_t count = _in.TakeCount();
        // Charged before the lists grow, so that a count beyond the budget throws at once.
        _budget.Spend(count);
        std::vector<BinaryType> types;
        // The stream holds all the names, then all the type codes, then all the details, so these
        // loops cannot be merged into one.
        for (std::size_t i = 0; i < count; ++i) layout.MemberNames.push_back(_in.TakeText());
        for (std::size_t i = 0; i < count; ++i) types.push_back(_in.Take<BinaryType>());
        for (const BinaryType type : types) layout.MemberTypes.push_back(readTypeDetails(type));
        return &layout;
    }

    // Only a primitive's type is needed: every other value is a record that tells its own.
    PrimitiveType readTypeDetails(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive: return _in.Take<PrimitiveType>();
            // Details that are not needed must still be taken, or they would be read as those of
            // the next member.
            case BinaryType::PrimitiveArray: _in.Take<PrimitiveType>(); break;
            case BinaryType::SystemClass: _in.TakeText(); break;
            case BinaryType::Class:
                _in.TakeText();
                takeId();
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
            default: throw FormatError("the stream holds an unknown member type");
        }
        return PrimitiveType::None;
    }

    void readArray(RecordType type, GraphObject& array, int depth) {
        // Both operands take bytes, and `||` runs them in stream order: the shape, then the number
        // of dimensions. The other array records have neither, and `&&` skips both.
        if (type == RecordType::BinaryArray &&
            (_in.Take<ArrayShape>() > ArrayShape::Jagged || _in.TakeCount() != 1)) {
            throw FormatError("only arrays of one dimension that start at 0 can be read");
        }
        const std::size_t length = _in.TakeCount();
        // The whole length is paid for before a cell is made, since a few bytes can claim a huge
        // array.
        _budget.Spend(length);
        PrimitiveType element = PrimitiveType::None;
        // The element type follows the length: a bare primitive code in one record, a member type
        // with its details in the other. Arrays of objects and strings keep `None`, so each of
        // their cells is read as a record.
        if (type == RecordType::ArraySinglePrimitive) element = _in.Take<PrimitiveType>();
        if (type == RecordType::BinaryArray) element = readTypeDetails(_in.Take<BinaryType>());
        while (array.Cells.size() < length) readCells(array.Cells, element, length, depth);
    }

    // Adds one cell, or a run of nulls.
    void readCells(std::vector<Cell>& cells, PrimitiveType primitive, std::size_t limit, int depth) {
        // Values of a declared primitive type lie bare in the stream, with no record type in
        // front.
        if (primitive != PrimitiveType::None) return cells.push_back({_in.TakePrimitive(primitive)});
        switch (const RecordType type = takeRecordType()) {
            case RecordType::MemberPrimitiveTyped:
                // A primitive in a place of no fixed primitive type brings its own type code.
                return cells.push_back({_in.TakePrimitive(_in.Take<PrimitiveType>())});
            case RecordType::MemberReference: return cells.push_back({.Reference = takeId()});
            case RecordType::ObjectNull: return addNulls(cells, 1, limit);
            case RecordType::ObjectNullMultiple256: return addNulls(cells, _in.Take<std::uint8_t>(), limit);
            case RecordType::ObjectNullMultiple: return addNulls(cells, _in.TakeCount(), limit);
            // The object stands in place of the cell. It is filed under its own id like a
            // top-level one, and the cell only refers to it. A type that is no object throws on
            // the way.
            default: return cells.push_back({.Reference = readObject(type, depth + 1)});
        }
    }

    static void addNulls(std::vector<Cell>& cells, std::size_t count, std::size_t limit) {
        // Callers come here only with fewer cells than `limit`, so the subtraction cannot wrap.
        // With 3 cells of 5 filled, a run of 2 fits and one of 3 throws.
        if (count > limit - cells.size()) throw FormatError("a run of nulls overruns its array");
        cells.resize(cells.size() + count);
    }

    ByteReader _in;
    Graph& _graph;
    Budget _budget;
};

}  // namespace

void Budget::Spend(std::size_t values, std::size_t textBytes) {
    // Both amounts are checked before either is taken, so a refused charge changes nothing.
    // Comparing with what remains also avoids a running sum that could overflow.
    if (values > _values || textBytes > _textBytes) throw FormatError("the stream is too large");
    _values -= values;
    _textBytes -= textBytes;
}

Graph Graph::Read(std::string_view bytes) {
    Graph graph;
    GraphReader(bytes, graph).Read();
    return graph;
}

const GraphObject& Graph::At(std::int32_t id) const {
    const auto found = Objects.find(id);
    // An id comes from the stream and may name nothing, so a failed lookup is a format error and
    // the caller gets a reference to a real object.
    if (found == Objects.end()) throw FormatError(fmt::format("the stream lacks object {}", id));
    return found->second;
}

}  // namespace Nrbf
