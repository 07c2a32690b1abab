/*
 * Shows the jar while a gift waits and retires it once taken. Show() and Hide() set _isTaken,
 * which isWanted() and the jar's button both read.
 */
#include "shop/gifts/free_crystals_button_view.h"

#include "core/model/game_model.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/button.h"

void FreeCrystalsButtonView::Show() {
    // Stops a leave() still under way, which would otherwise switch off the jar of the new gift.
    StopAllRoutines();
    _isTaken = false;
    Object().SetActive(true);
}

void FreeCrystalsButtonView::Hide() {
    _isTaken = true;
    StartRoutine(leave());
}

Routine FreeCrystalsButtonView::leave() {
    constexpr double LINGER_TIME = 0.5;
    constexpr double EXIT_TIME = 1.2;
    co_await Seconds(LINGER_TIME);
    // The jar may already have gone with the HUD, and then has no exit to play.
    if (IsDisplayed()) SlidingView::Hide();
    co_await Seconds(EXIT_TIME);
    Object().SetActive(false);
}

// An emptied jar may linger, but never comes back.
bool FreeCrystalsButtonView::isWanted() const {
    return isScreenFree() && !Model().IsGachaActive && (!_isTaken || IsDisplayed());
}

void FreeCrystalsButtonView::OnUpdate(float deltaTime) {
    SlidingView::OnUpdate(deltaTime);
    Jar->SetInteractable(IsDisplayed() && !_isTaken);
}
