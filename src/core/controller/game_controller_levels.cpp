/*
 * Raises the player's level when the frame update announces it, with sound, crystals and a hint.
 * It also passes level and experience changes on to the level display.
 */
#include "core/controller/game_controller.h"
#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/model/grants.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"
#include "slots/player_level/player_level_view.h"

void GameController::listenForLevels() {
    Listen(GameEvents::XP_ADDED, [] { View().PlayerLevel->PlayStarAnimation(); });
    Listen(GameEvents::LEVEL_UP, &GameController::onLevelUp);
}

void GameController::onLevelUp() {
    PlaySoundEffect(Sounds::LEVEL_UP);
    levelUp();
}

void GameController::levelUp() {
    GameModel& model = Model();
    model.IsLevelGained = false;
    // Must precede the rank, which is looked up from the new level; the other way round, the rank
    // would lag one level behind.
    ++model.PlayerLevel;
    Grants::Give(Currencies::Hard, GameRules::LevelUpHardCurrencyBonus);
    model.PlayerRank = model.RankOfLevel(model.PlayerLevel);
    View().ShowLevelUpHint();
}

void GameController::indicateNewLevel() {
    Model().IsLevelGained = false;
    View().PlayerLevel->ShowNewLevelIndication();
}
