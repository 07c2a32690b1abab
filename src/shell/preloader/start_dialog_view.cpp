/*
 * Steps the story forward when a touch ends or after four seconds on a page, then plays the exit
 * and reports completion through `Submit`, which the skip button also calls.
 */
#include "shell/preloader/start_dialog_view.h"

#include "core/events/notices.h"
#include "core/events/popup_events.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/scene/game_object.h"

void StartDialogView::OnUpdate(float deltaTime) {
    constexpr float STEP_SECONDS = 4;
    const Touch* touch = Input::Get().FirstTouch();
    // `advance` resets the timer, so a tap gives the next page its full four seconds.
    if (touch && touch->State == Touch::Phase::Ended) advance();
    _seconds += deltaTime;
    if (_seconds >= STEP_SECONDS) advance();
}

void StartDialogView::advance() {
    _seconds = 0;
    // Steps past 3 do nothing, so the exit starts only once.
    switch (_currentStep++) {
        case 1: Motion->Play("Dialog2"); break;
        case 2: Motion->Play("Dialog3"); break;
        case 3: StartRoutine(exit()); break;
        default: break;
    }
}

Routine StartDialogView::exit() {
    constexpr double EXIT_SECONDS = 0.35;
    Motion->Play("exit");
    co_await Seconds(EXIT_SECONDS);
    Submit();
}

void StartDialogView::Submit() {
    Notify(Notices::START_DIALOG_COMPLETE);
    Object().SetActive(false);
    Broadcast(PopupEvents::POPUP_CLOSE);
}
