#include <utility>

#include "core/controller/game_controller.h"
#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/numbers/decimal.h"
#include "core/save/game_state_manager.h"
#include "engine/engine.h"
#include "platform/system/log.h"
#include "shell/localization/localization_manager.h"

namespace {

// A shorter pause moves the timers on but earns nothing.
constexpr double UNPAID_PAUSE_SECONDS = 120;

}  // namespace

void GameController::listenForSaving() {
    Listen(GameEvents::SAVE_GAME, &GameController::onSaveGame);
    Listen(GameEvents::SAVE_GAME_BACKUP, &GameController::onSaveGameBackup);
    Listen(GameEvents::QUIT_GAME, [] { Engine::Get().RequestQuit(); });
}

// A model that never loaded must not take the place of the player's progress.
void GameController::onSaveGame() {
    if (!Model().IslocalDataLoaded) return;
    GameStateManager::SaveGame(Model(), [](bool saved) {
        if (saved) Broadcast(GameEvents::GAME_SAVED);
    });
    storeSettings();
}

void GameController::onSaveGameBackup() {
    if (!Model().IslocalDataLoaded) return;
    GameStateManager::SaveGameBackup(Model());
    storeSettings();
}

void GameController::saveOnLeaving() {
    if (Model().IsInitialized) {
        onSaveGame();
    } else {
        storeSettings();
    }
}

void GameController::storeSettings() {
    Localization::LocalizationManager::Instance().StoreLocale();
}

void GameController::OnPause(bool paused) {
    if (Model().IsPaused) return;
    if (paused) {
        onPaused();
    } else {
        onResumed();
    }
}

// The stamp then stands until the resume, so a game closed while minimised is paid from the pause on.
void GameController::onPaused() {
    Model().StampTime();
    _isAway = !std::exchange(Model().IsTimeAwayUncredited, true);
    saveOnLeaving();
}

void GameController::onResumed() {
    // A pause that fell into the start routine is part of the time away that the routine credits.
    if (!std::exchange(_isAway, false)) return;

    const TimeSpan timeAway = takeTimeAway();
    Log::Info("_ts.TotalSeconds: {}", Decimal::General(timeAway.TotalSeconds()));
    Log::Info("app.model.IdleIncomeMultiplier: {}", Decimal::General(GameRules::IdleIncomeReductionFactor));
    if (timeAway.TotalSeconds() > UNPAID_PAUSE_SECONDS) updateTimeReward(timeAway, true, true);
    updateAllTimers(timeAway.TotalSeconds());
}

void GameController::OnQuit() {
    saveOnLeaving();
}
