/*
 * Fills in a toast and runs its life: Show starts a timer whose end calls DestroyGO, which plays
 * the exit clip and destroys the object after it.
 */
#include "slots/hints/slot_hint_view.h"

#include "core/balance/slot_rows.h"
#include "core/numbers/decimal.h"
#include "engine/motion/animator.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/elements.h"
#include "slots/animals/animal_pictures.h"

namespace {

constexpr float HINT_DURATION = 3;
constexpr float HINT_EXIT_TIME = 0.5F;

}  // namespace

void SlotHintView::SetMilestone(int animalId, const UnitNuberBonusData& milestone) {
    const auto fill = [this](const char* placeholder, float factor) {
        // A factor of 1 changes nothing, so its placeholder is left unfilled.
        if (factor != 1) Message->Fill(placeholder, [factor] { return Decimal::General(factor); });
    };
    Icon->SetPicture(AnimalIcon(animalId));
    fill("<ProfitMultiplier>", milestone.ProfitBonusMultiplier);
    // Turned over to read as a speed: a time factor of 0.5 is shown as 2.
    fill("<SlotCutTimeMultiplier>", 1 / milestone.TimeBonusMultiplier);
    Message->SetKey(milestone.Description);
}

void SlotHintView::SetMessage(std::string_view message) {
    Message->SetKey({});
    Message->Widget().SetText(message);
}

void SlotHintView::Show() {
    PlaySoundEffect(Sounds::HINT);
    Object().SetActive(true);
    StartRoutine(stay());
}

void SlotHintView::DestroyGO() {
    // The timer and the container can both call this; the second call must not restart the exit.
    if (!Motion->IsIn("SlotHintExit")) StartRoutine(leave());
}

Routine SlotHintView::stay() {
    co_await Seconds(HINT_DURATION);
    DestroyGO();
}

Routine SlotHintView::leave() {
    Motion->Play("SlotHintExit");
    co_await Seconds(HINT_EXIT_TIME);
    Object().Destroy();
}
