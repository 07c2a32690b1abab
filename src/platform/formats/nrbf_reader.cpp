#include <fmt/core.h>

#include <utility>

#include "platform/formats/nrbf.h"
#include "platform/formats/nrbf_graph.h"

namespace Nrbf {
namespace {

Value elementsOfList(const Value& list) {
    const std::vector<Value>& items = list[LIST_ITEMS].Items();
    const std::uint64_t size = list[LIST_SIZE].AsUnsigned();
    if (size > items.size()) throw FormatError("a list is longer than its array");
    Value elements = Value::Array();
    for (std::size_t i = 0; i < size; ++i) elements.Append(items[i]);
    return elements;
}

// Follows a graph's references to make a tree. An object referred to twice is copied twice, and a cycle
// ends at the limit on depth.
class Unfolder {
public:
    explicit Unfolder(const Graph& graph) : _graph(graph) {}

    Value Unfold(const GraphObject& object, int depth) {
        if (depth > Value::MAX_DEPTH) throw FormatError("the stream is cyclic or nested too deeply");
        _budget.Spend(object.Cells.size());
        if (object.Text) return copy(*object.Text);
        if (object.Class) return unfoldInstance(object, depth);
        Value array = Value::Array();
        for (const Cell& cell : object.Cells) array.Append(unfold(cell, depth));
        return array;
    }

private:
    Value unfoldInstance(const GraphObject& object, int depth) {
        const std::vector<std::string_view>& names = object.Class->MemberNames;
        Value instance = Value::Object();
        for (std::size_t i = 0; i < names.size(); ++i)
            instance.Add(copy(names[i]), unfold(object.Cells[i], depth));
        if (object.Class->Name.starts_with(LIST_CLASS)) return elementsOfList(instance);
        if (names.size() == 1 && names[0] == ENUM_VALUE) return instance.Member(0);
        return instance;
    }

    Value unfold(const Cell& cell, int depth) {
        if (cell.Reference) return Unfold(_graph.At(*cell.Reference), depth + 1);
        return cell.Plain.GetKind() == Value::Kind::Text ? copy(cell.Plain.AsText()) : cell.Plain;
    }

    std::string copy(std::string_view text) {
        _budget.Spend(0, text.size());
        return std::string(text);
    }

    const Graph& _graph;
    Budget _budget;
};

}  // namespace

Value Parse(std::string_view bytes, std::string_view rootName) {
    const Graph graph = Graph::Read(bytes);
    const GraphObject& root = graph.At(graph.RootId);
    if (!root.Class || root.Class->Name != rootName) {
        throw FormatError(fmt::format("the stream does not hold a {}", rootName));
    }
    return Unfolder(graph).Unfold(root, 0);
}

}  // namespace Nrbf
