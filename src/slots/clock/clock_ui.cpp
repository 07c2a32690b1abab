#include "slots/clock/clock_ui.h"

#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "engine/scene/game_object.h"

// A save from the cloud may still have the clock's lesson ahead of it.
void ClockUI::OnCreate() {
    Listen(GameEvents::MODEL_DATA_LOADED, [this] { Object().SetActive(true); });
}

void ClockUI::OnUpdate(float /*deltaTime*/) {
    Object().SetScreenPosition(Clock->ScreenPosition());
    if (Model().CurrentTutorialStep > TutorialSteps::TimeSkip) Object().SetActive(false);
}
