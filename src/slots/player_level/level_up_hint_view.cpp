#include "slots/player_level/level_up_hint_view.h"

#include "core/model/game_model.h"
#include "engine/motion/animator.h"
#include "shell/kit/elements.h"

namespace {

constexpr float LEVEL_HINT_DURATION = 3;
constexpr float LEVEL_HINT_EXIT_TIME = 0.5F;

}  // namespace

void LevelUpHintView::Show() {
    Rank->SetKey(Model().PlayerRank);
    Bonus->SetDecimal(GameRules::LevelUpHardCurrencyBonus);
    Object().SetActive(true);
    Motion->Play("enter");
    StopAllRoutines();
    StartRoutine(stayAndLeave());
}

Routine LevelUpHintView::stayAndLeave() {
    co_await Seconds(LEVEL_HINT_DURATION);
    Motion->Play("exit");
    co_await Seconds(LEVEL_HINT_EXIT_TIME);
    Model().IsLevelGained = true;
    Object().SetActive(false);
}
