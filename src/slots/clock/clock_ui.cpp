#include "slots/clock/clock_ui.h"

#include "core/model/game_model.h"
#include "engine/scene/game_object.h"

void ClockUI::OnUpdate(float /*deltaTime*/) {
    Object().SetScreenPosition(Clock->ScreenPosition());
    if (Model().CurrentTutorialStep > TutorialSteps::TimeSkip) Object().SetActive(false);
}
