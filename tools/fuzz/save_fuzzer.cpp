// Feeds the save loader with files, and starts the game on those that it accepts.

#include "core/save/game_state.h"
#include "fuzz/fuzzed_game.h"
#include "fuzz/record_form.h"
#include "platform/formats/nrbf.h"

namespace {

constexpr RecordForm SAVE_FILE{Nrbf::Read<GameState>, Nrbf::Write<GameState>};

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    return MutateRecord(SAVE_FILE, data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = AsText(data, size);
    if (SAVE_FILE.TryRead(bytes) && FuzzedGame::IsWanted()) FuzzedGame::Get().LoadSaveFile(bytes);
    return 0;
}
