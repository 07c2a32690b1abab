/*
 * Polls the input each frame and signals a primary press over the touch area.
 */
#include "slots/board/unlocked_slot_base_view.h"

#include "engine/input/input.h"
#include "engine/scene/camera.h"

void UnlockedSlotBaseView::OnUpdate(float /*deltaTime*/) {
    if (Input::Get().PrimaryPressed() && _touchArea.IsUnderPointer()) OnSlotBaseClicked.Invoke();
}
