/*
 * Turns the model's reset state into motion: the animator gets its states by name, and passengers
 * appear as their slots are reset.
 */
#include "features/prestige/car_view.h"

#include "core/model/game_model.h"
#include "engine/motion/animator.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/image.h"
#include "slots/animals/animal_pictures.h"

void CarView::Arrive() {
    for (Image* passenger : Passengers) passenger->Object().SetActive(false);
    Object().SetActive(true);
    Motion->Play("ShowUp");
}

void CarView::Depart() const {
    Motion->Play("Exit");
}

void CarView::OnUpdate(float /*deltaTime*/) {
    // The trigger is set on every update of the mode, but an active passenger is skipped, so each
    // boards once per arrival.
    if (!Model().IsResetSlotsModeActive) return;
    Motion->SetTrigger("Board");
    for (const SlotModel& slot : Model().Slots) {
        Image& passenger = *Passengers[slot.Id];
        if (!slot.IsReset || passenger.Object().IsActive()) continue;
        passenger.SetPicture(AnimalIcon(slot.AnimalId));
        passenger.Object().SetActive(true);
    }
}
