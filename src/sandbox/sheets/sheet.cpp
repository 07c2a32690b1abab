#include "sandbox/sheets/sheet.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/motion/tweener.h"
#include "engine/scene/game_object.h"

void Sheet::Answer(bool yes) {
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
    Card->Scale = {FIRST_SCALE, FIRST_SCALE};
    Tweener::Scale(*Card, 1, SPRING_SECONDS).With(Ease::OutBack);
}
