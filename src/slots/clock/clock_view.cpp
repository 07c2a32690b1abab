#include "slots/clock/clock_view.h"

#include "core/events/popup_events.h"
#include "core/model/game_model.h"
#include "engine/input/input.h"
#include "engine/input/pointer_target.h"
#include "engine/motion/animator.h"
#include "engine/scene/camera.h"

void ClockView::OnUpdate(float /*deltaTime*/) {
    const bool isOpen = mayBeTapped();
    const char* state =
        isOpen && Model().IsTimeRewindRewardedActive ? IDLE_ANIM_STATE : INACTIVE_ANIMATION_STATE;
    if (!Motion->IsIn(state)) Motion->Play(state);
    // At rest it is grey, its hint with it, so that the hint reads as what a later tap will give.
    Object().Grey = state == INACTIVE_ANIMATION_STATE;
    if (isOpen && isPressed()) Broadcast(PopupEvents::SHOW_TIME_SKIP_POPUP);
}

bool ClockView::mayBeTapped() {
    const GameModel& model = Model();
    return model.CurrentTutorialStep >= TutorialSteps::TimeSkip &&
           !(model.IsEditModeActive || model.IsResetSlotsModeActive || model.IsShortTermBonusActive ||
             model.IsPopupDisplayed);
}

// A press on the shop, or on anything else that covers the clock, is not meant for it.
bool ClockView::isPressed() const {
    const Input& input = Input::Get();
    return input.PrimaryPressed() && !Model().IsShopActive && TapArea->IsUnderPointer() &&
           !PointerTarget::At(input.FirstTouch()->Position);
}
