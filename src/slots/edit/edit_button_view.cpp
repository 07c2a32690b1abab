/*
 * Keeps the edit button's switch in line with the model, slides the button in and out through
 * SlidingView, and makes it shine at intervals while edit mode is off.
 */
#include "slots/edit/edit_button_view.h"

#include "core/model/game_model.h"
#include "engine/motion/animator.h"
#include "shell/widgets/switch.h"

namespace {

constexpr float MAX_SHINE_DELAY_REGULAR = 20;
constexpr float MAX_SHINE_DELAY_ATTENTION = 3;

float shineDelayAt(TutorialSteps step) {
    using enum TutorialSteps;
    // In these tutorial steps the shine comes every 3 seconds instead of every 20.
    const bool needsUnits = step == OpenEditMode || step == Get30Coins || step == Get700Coins ||
                            step == Get1MCoins || step == Get21MCoins;
    return needsUnits ? MAX_SHINE_DELAY_ATTENTION : MAX_SHINE_DELAY_REGULAR;
}

}  // namespace

bool CanShowEditButtons(const GameModel& model) {
    return !(model.IsPopupDisplayed || model.IsShopActive || model.IsResetSlotsModeActive ||
             model.IsShortTermBonusActive);
}

bool EditButtonView::isWanted() const {
    return Model().CurrentTutorialStep >= TutorialSteps::OpenEditMode && CanShowEditButtons(Model());
}

void EditButtonView::OnUpdate(float deltaTime) {
    // A press flips the switch even while the HUD is muted and the mode stays as it is.
    _switch.SetOn(Model().IsEditModeActive);
    // While the button still has to slide, the base class gets the frame and the shine's timer
    // stands still.
    if (isWanted() != IsDisplayed()) return SlidingView::OnUpdate(deltaTime);

    _timeSinceLastShine += deltaTime;
    if (_timeSinceLastShine < shineDelayAt(Model().CurrentTutorialStep)) return;
    // The timer restarts even if the shine is then skipped, so leaving edit mode doesn't set off
    // one that is overdue.
    _timeSinceLastShine = 0;
    if (IsDisplayed() && !_switch.IsOn()) animator().Play("shine_single");
}
