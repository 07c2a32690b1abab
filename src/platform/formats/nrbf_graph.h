#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/formats/nrbf_codes.h"
#include "platform/formats/value.h"

namespace Nrbf {

// Bounds what one stream may make of itself. A few bytes can ask for millions of nulls, or for one large
// object many times over, so the size of the stream is no bound.
class Budget {
public:
    void Spend(std::size_t values, std::size_t textBytes = 0);

private:
    std::size_t _values = 200'000;
    std::size_t _textBytes = 16 << 20;
};

struct ClassLayout {
    std::string_view Name;
    std::vector<std::string_view> MemberNames;
    std::vector<PrimitiveType> MemberTypes;
};

// A member or an element: the id of an object, or else a primitive or null.
struct Cell {
    Value Plain;
    std::optional<std::int32_t> Reference;
};

// An instance of `Class`, a text, or else an array.
struct GraphObject {
    const ClassLayout* Class = nullptr;
    std::optional<std::string_view> Text;
    std::vector<Cell> Cells;
};

// The objects of a stream by their ids, with the references between them not yet followed. Its texts
// are views into the stream.
struct Graph {
    static Graph Read(std::string_view bytes);

    const GraphObject& At(std::int32_t id) const;

    std::int32_t RootId = 0;
    std::deque<ClassLayout> Classes;
    std::unordered_map<std::int32_t, GraphObject> Objects;
};

}  // namespace Nrbf
