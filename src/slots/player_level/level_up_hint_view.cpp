#include "slots/player_level/level_up_hint_view.h"

#include "core/model/game_model.h"
#include "engine/motion/animator.h"
#include "shell/kit/elements.h"

namespace {

constexpr float LEVEL_HINT_DURATION = 3;
constexpr float LEVEL_HINT_EXIT_TIME = 0.5F;

// The toast's parent is pinned to a corner of the screen, and the screen's fitting scales it about that pin.
struct ToastPlace {
    Vec2 Corner;
    Vec2 Pin;
    Vec2 Centre;
    float Zoom;
};

// On the side that the other toasts leave free. A popup has its close button there, so then the toast takes
// the level bar's corner.
constexpr ToastPlace UNDER_THE_COUNTERS{Anchors::TOP_RIGHT, {-190, -130}, {-235, -118}, 1};
constexpr ToastPlace BESIDE_A_POPUP{Anchors::TOP_LEFT, {20, -4}, {230, -72}, 0.74F};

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
    Object().Parent()->At(place.Pin).Anchor = place.Corner;
    Object().At(place.Centre).Zoomed(place.Zoom);
}

Routine LevelUpHintView::stayAndLeave() {
    co_await Seconds(LEVEL_HINT_DURATION);
    Motion->Play("exit");
    co_await Seconds(LEVEL_HINT_EXIT_TIME);
    Model().IsLevelGained = true;
    Object().SetActive(false);
}
