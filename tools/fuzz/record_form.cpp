#include "fuzz/record_form.h"

#include <algorithm>

#include "core/save/game_state.h"
#include "platform/formats/json.h"
#include "platform/system/random.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::string_view ODD_NUMBERS[] = {"0",
                                            "1",
                                            "-1",
                                            "2",
                                            "9",
                                            "26",
                                            "27",
                                            "170",
                                            "250",
                                            "308",
                                            "-400",
                                            "1000000",
                                            "999999999",
                                            "2147483647",
                                            "-2147483648",
                                            "4294967295",
                                            "9223372036854775807",
                                            "-9223372036854775808",
                                            "0.5",
                                            "1e-45",
                                            "3e38",
                                            "1e308",
                                            "-1e308",
                                            "\"NaN\"",
                                            "\"Infinity\"",
                                            "\"-Infinity\""};

// Takes the first number or flag after a random place in the JSON text.
void replaceAValue(std::string& json, Random& random) {
    std::size_t colon = json.find(':', random.Int(0, static_cast<int>(json.size())));
    while (colon != std::string::npos && std::string_view("\"[{").find(json[colon + 1]) != std::string::npos)
        colon = json.find(':', colon + 1);
    if (colon == std::string::npos) return;

    const std::size_t start = colon + 1;
    const std::string_view other = json[start] == 't'   ? "false"
                                   : json[start] == 'f' ? "true"
                                                        : ODD_NUMBERS[random.Int(0, std::ssize(ODD_NUMBERS))];
    json.replace(start, json.find_first_of(",}", start) - start, other);
}

// A number that its member's type cannot hold is passed over.
GameState withOddNumbers(GameState state, Random& random) {
    for (int changes = random.Int(1, 12); changes > 0; --changes) {
        std::string json = Json::Write(state);
        replaceAValue(json, random);
        try {
            state = Json::Read<GameState>(json);
        } catch (const FormatError&) {
            continue;
        }
    }
    return state;
}

}  // namespace

std::optional<GameState> RecordForm::TryRead(std::string_view bytes) const {
    try {
        return Read(bytes);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::size_t MutateRecord(const RecordForm& form, std::uint8_t* data, std::size_t size, std::size_t maxSize,
                         unsigned seed) {
    Random random(seed);
    const auto state = random.Int(0, 2) == 0 ? form.TryRead(AsText(data, size)) : std::nullopt;
    const std::string bytes = state ? form.Write(withOddNumbers(*state, random)) : "";
    if (bytes.empty() || bytes.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    return std::ranges::copy(bytes, data).out - data;
}
