/*
 * Puts record after record into one game that is launched on first use and lives as long as the
 * process. A save goes in as a file and a cloud copy through the model, and both then take the
 * same path: set the data, run the start, open the screens, stay away, write the state out and
 * read it back. Amounts are checked after each stretch of frames, so a bad one shows up close to
 * what caused it.
 */
#include "fuzz/fuzzed_game.h"

#include <cstdlib>

#include "core/balance/communicator.h"
#include "core/events/game_events.h"
#include "core/events/popup_events.h"
#include "core/events/shop_events.h"
#include "core/model/game_model.h"
#include "core/save/game_state.h"
#include "core/save/game_state_manager.h"
#include "platform/formats/nrbf.h"
#include "platform/host/headless_host.h"
#include "playtest/monkey/soundness.h"
#include "shell/main_view/game_view.h"

namespace {

// Long frames get through the start routine's waits in a few steps.
constexpr float STEP_SECONDS = 0.25F;
constexpr int START_STEPS = 6;
// Nearly 28 hours, so the end of a day falls within the absence.
constexpr double ABSENCE_SECONDS = 100'000;

constexpr Event<> SIGHTS[] = {PopupEvents::SHOW_DAILY_REWARD_POPUP,
                              PopupEvents::SHOW_DAILY_TASKS_POPUP,
                              PopupEvents::SHOW_INVITE_FRIENDS_POPUP,
                              PopupEvents::SHOW_LONG_TERM_BONUS_POPUP,
                              PopupEvents::SHOW_RESET_POPUP,
                              GameEvents::EDIT_MODE_OPEN,
                              GameEvents::EDIT_MODE_OPEN,
                              ShopEvents::SHOP_OPEN,
                              ShopEvents::SHOW_GACHA,
                              ShopEvents::SHOW_WIKI,
                              ShopEvents::SHOP_CLOSE};

}  // namespace

bool FuzzedGame::IsWanted() {
    // Being set is what counts, so FUZZ_READ_ONLY=0 also keeps the game out.
    return std::getenv("FUZZ_READ_ONLY") == nullptr;
}

// Never destroyed: by then the engine's own statics would be gone.
FuzzedGame& FuzzedGame::Get() {
    static auto* game = new FuzzedGame();
    return *game;
}

FuzzedGame::FuzzedGame() {
    _game.Launch();
    _game.Ready();
    _tables = Communicator::GetInfo(_game.Host().Platform().Resources);
}

void FuzzedGame::LoadSaveFile(std::string_view bytes) {
    _game.Host().Platform().Data.Write(GameStateManager::FILE_NAME, bytes);
    // Null also drops the cloud copy that an earlier input left in the model.
    load(nullptr);
}

// The player is shown the copy before choosing it.
void FuzzedGame::LoadCloudCopy(const GameState& state) {
    // The model shares ownership of its own copy, as the caller's state may be gone before the
    // next load replaces it.
    const auto copy = std::make_shared<GameState>(state);
    _game.Model().CloudGameState = copy;
    GameView::View().ShowLocalOrCloudPopup();
    runFor(2);
    load(copy);
}

void FuzzedGame::load(std::shared_ptr<const GameState> cloudCopy) {
    _log.Clear();
    GameView::View().RemoveAllPopups();
    _game.Model().CloudGameState = std::move(cloudCopy);
    _game.Model().SetData(_tables);
    runFor(START_STEPS);
    lookAround();
    _game.Away(ABSENCE_SECONDS);
    runFor(1);

    // Both of these throw if the game wrote what it cannot read.
    Nrbf::Read<GameState>(Nrbf::Write(_game.State()));
    GameStateManager::LoadFromJson(GameStateManager::SaveToJson(_game.Model()));
}

void FuzzedGame::lookAround() {
    for (const Event<> sight : SIGHTS) {
        GameView::View().RemoveAllPopups();
        _game.SendEvent(sight.Name);
        runFor(1);
    }
    if (_game.Find("Slot_0")) _game.Tap("Slot_0");
}

void FuzzedGame::runFor(int steps) {
    for (; steps > 0; --steps) _game.Engine().Step(STEP_SECONDS);
    RequireSoundAmounts();
}
