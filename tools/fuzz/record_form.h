#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct GameState;

// A stored form of the save record. Reading throws a `FormatError`.
struct RecordForm {
    std::optional<GameState> TryRead(std::string_view bytes) const;

    GameState (*Read)(std::string_view bytes);
    std::string (*Write)(const GameState& state);
};

// A mutation for libFuzzer. Changed bytes mostly hit a member's name, so every other time this reads the
// record instead and sets some of its values at or beyond their limits.
std::size_t MutateRecord(const RecordForm& form, std::uint8_t* data, std::size_t size, std::size_t maxSize,
                         unsigned seed);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}
