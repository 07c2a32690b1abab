/*
 * Opens a sheet with a spring, fits its card to the height there is, and closes it with a single
 * answer.
 */
#include "sandbox/sheets/sheet.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/motion/tweener.h"
#include "engine/scene/game_object.h"

void Sheet::Answer(bool yes) {
    // Once answered the sheet is inactive, so a second tap is dropped and `Answered` does not run
    // twice.
    if (!IsEnabled()) return;
    Object().SetActive(false);
    Object().Destroy();
    Answered(yes);
}

void Sheet::OnEnable() {
    constexpr float FIRST_SCALE = 0.8F;
    constexpr float SPRING_SECONDS = 0.25F;
    Input::Get().Capture(Object(), [this] {
        if (CancelsOnBack) Answer(false);
    });
    fitToScreen();
    // The spring moves `Scale` and the fit sets `Zoom`, so a resize does not disturb the spring.
    Card->Scale = {FIRST_SCALE, FIRST_SCALE};
    Tweener::Scale(*Card, 1, SPRING_SECONDS).With(Ease::OutBack);
}

void Sheet::fitToScreen() {
    constexpr float TITLE_AND_MARGINS = 140;
    // A card 900 high needs 1040, so a height of 780 shows it at 0.75; a taller screen never
    // enlarges it.
    Card->Zoom = std::min(1.F, Object().Size().Y / (Card->Size().Y + TITLE_AND_MARGINS));
}
