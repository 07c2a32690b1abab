// Feeds the cloud reader with texts, and has the game take over those that it accepts.

#include "core/save/game_state.h"
#include "core/save/game_state_manager.h"
#include "fuzz/fuzzed_game.h"
#include "fuzz/record_form.h"
#include "platform/formats/json.h"

namespace {

constexpr RecordForm CLOUD_COPY{GameStateManager::LoadFromJson, [](const GameState& state) {
                                    return Json::Write(state, Json::Charset::Ascii);
                                }};

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return MutateRecord(CLOUD_COPY, data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Only a FormatError gives an empty copy. Anything else that the reader throws leaves this
    // function uncaught, which ends the run as a crash.
    const auto copy = CLOUD_COPY.TryRead(AsText(data, size));
    // IsWanted is asked before Get, since the first call of Get launches the game, which a
    // read-only run must not pay for.
    if (copy && FuzzedGame::IsWanted()) FuzzedGame::Get().LoadCloudCopy(*copy);
    return 0;
}
