/*
 * Turns JSON text into a `Value` tree through the event interface of nlohmann::json, without
 * building that library's own document. Each scalar goes straight to `add`, while a container
 * waits on the `_open` stack until its end event hands it to its parent. Limits on bytes, depth
 * and values are checked on the way, and a breach throws out through the parser.
 */
#include <nlohmann/json.hpp>

#include "platform/formats/json.h"

namespace {

constexpr std::size_t MAX_JSON_BYTES = 16 << 20;
constexpr std::size_t MAX_JSON_VALUES = 200'000;

// Builds the tree as the parser reports it, and stops the parser before the tree grows out of bounds.
class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    Value TakeRoot() { return std::move(_root); }

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(std::int64_t number) override { return add(number); }
    bool number_unsigned(std::uint64_t number) override { return add(number); }
    bool number_float(double number, const std::string&) override { return add(number); }
    bool string(std::string& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Value::Object()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::Array()); }
    bool end_array() override { return close(); }

    bool key(std::string& name) override {
        // The name waits here for the next value, which may be a whole container that closes much
        // later; nested keys land in their own stack entries.
        _open.back().NextName = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw FormatError("malformed JSON at byte " + std::to_string(position));
    }

private:
    struct OpenContainer {
        Value Container;
        std::string NextName;
    };

    bool open(Value container) {
        if (_open.size() >= Value::MAX_DEPTH) throw FormatError("the JSON text is nested too deeply");
        _open.push_back({std::move(container)});
        return true;
    }

    bool close() {
        // The container must leave the stack first, so that `add` finds its parent on top, or an
        // empty stack if it is the root.
        Value container = std::move(_open.back().Container);
        _open.pop_back();
        return add(std::move(container));
    }

    bool add(Value value) {
        // Containers count too, at their end: [1,2] makes three values.
        if (++_count > MAX_JSON_VALUES) throw FormatError("the JSON text holds too many values");
        if (_open.empty()) {
            _root = std::move(value);
        } else if (auto& [container, name] = _open.back(); container.GetKind() == Value::Kind::Array) {
            container.Append(std::move(value));
        } else {
            container.Add(std::move(name), std::move(value));
        }
        return true;
    }

    Value _root;
    std::vector<OpenContainer> _open;
    std::size_t _count = 0;
};

}  // namespace

Value Json::Parse(std::string_view text) {
    if (text.size() > MAX_JSON_BYTES) throw FormatError("the JSON text is too large");
    TreeBuilder builder;
    // The result needs no check, because a syntax error throws from `parse_error`.
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeRoot();
}
