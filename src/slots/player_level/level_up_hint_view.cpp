#include "slots/player_level/level_up_hint_view.h"

#include "core/model/game_model.h"
#include "engine/motion/animator.h"
#include "shell/kit/elements.h"

namespace {

constexpr float LEVEL_HINT_DURATION = 3;
constexpr float LEVEL_HINT_EXIT_TIME = 0.5F;

// From the screen's top right corner.
struct ToastPlace {
    Vec2 Centre;
    float Zoom;
};

// On the side that the other toasts leave free. A popup has its close button there, so then the toast moves
// up beside the counters.
constexpr ToastPlace UNDER_THE_COUNTERS{{-382, -234}, 1};
constexpr ToastPlace BESIDE_A_POPUP{{-138, -80}, 0.72F};

}  // namespace

void LevelUpHintView::Show() {
    Rank->SetKey(Model().PlayerRank);
    Bonus->SetDecimal(GameRules::LevelUpHardCurrencyBonus);
    takePlace();
    Object().Parent()->BringToFront();
    Object().SetActive(true);
    Motion->Play("enter");
    StopAllRoutines();
    StartRoutine(stayAndLeave());
}

void LevelUpHintView::takePlace() const {
    const ToastPlace& place = Model().IsPopupDisplayed ? BESIDE_A_POPUP : UNDER_THE_COUNTERS;
    Object().At(place.Centre).Zoomed(place.Zoom);
}

Routine LevelUpHintView::stayAndLeave() {
    co_await Seconds(LEVEL_HINT_DURATION);
    Motion->Play("exit");
    co_await Seconds(LEVEL_HINT_EXIT_TIME);
    Model().IsLevelGained = true;
    Object().SetActive(false);
}
