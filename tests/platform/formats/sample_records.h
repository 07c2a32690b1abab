/*
 * Supplies the records that the format tests write, read back and compare. Pet nests the other
 * types, its RECORD_FIELDS list names the members to store, and the defaulted comparison covers
 * each member, so one that gets lost on the way makes the values unequal.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/formats/record.h"
#include "platform/time/date_time.h"

// Records that between them use every sort of member.
namespace Sample {

// The gap makes the stored number 7 differ from the position 1.
enum class Mood { Calm, Merry = 7 };

}  // namespace Sample

// A specialisation cannot be declared inside Sample, so that namespace is closed here and opened
// again.
template <>
inline constexpr const char* STORED_ENUM_NAME<Sample::Mood> = "Mood";

namespace Sample {

struct Toy {
    std::string Name;
    float Wear = 1;

    bool operator==(const Toy&) const = default;
    RECORD_FIELDS("Toy", Name, Wear)
};

struct Diary {
    std::array<int, 3> days{-1, -1, -1};

    bool operator==(const Diary&) const = default;
    RECORD_PRIVATE_FIELDS("Diary", days)
};

struct Pet {
    bool IsFed = false;
    int Age = 0;
    std::uint32_t Level = 1;
    std::int64_t Debt = 0;
    std::uint64_t Hairs = 0;
    double Weight = 0;
    DateTime Born;
    Mood Temper = Mood::Calm;
    std::optional<std::string> Nickname;
    std::optional<Toy> Favourite;
    std::vector<std::optional<Toy>> Toys;
    std::vector<std::string> Words;
    std::vector<int> Scores;
    Diary Secret;

    bool operator==(const Pet&) const = default;
    RECORD_FIELDS("Pet", IsFed, Age, Level, Debt, Hairs, Weight, Born, Temper, Nickname, Favourite, Toys,
                  Words, Scores, Secret)
};

// Numbers sit at the ends of their ranges, and 0.1 + 0.2 differs from 0.3 in its last digits.
inline Pet FullPet() {
    return {.IsFed = true,
            .Age = -3,
            .Level = UINT32_MAX,
            .Debt = INT64_MIN,
            .Hairs = UINT64_MAX,
            .Weight = 0.1 + 0.2,
            .Born = DateTime::FromCivil(2030, 1, 31, 12) + TimeSpan{1},
            .Temper = Mood::Merry,
            .Nickname = "Ёж",
            .Toys = {Toy{"ball", 0.1f}, std::nullopt, std::nullopt, Toy{"rope"}},
            .Words = {"a", ""},
            .Scores = {4, 5}};
}

}  // namespace Sample
