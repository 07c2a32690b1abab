/*
 * Fills and plays the popups for a new animal and for a new level. Both take the animal from
 * CurrentAnimalIdToLevelUp, which must be set beforehand, fill in their own parts and then hand
 * over to the shared celebration, which holds back the button for a while.
 */
#include "slots/animals/animal_popup_views.h"

#include "core/model/game_model.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "engine/widgets/image.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/text_localization.h"
#include "shell/main_view/game_view.h"
#include "slots/animals/animal_pictures.h"
#include "slots/animals/levelup_animal_card_view.h"

namespace {

constexpr float LEVEL_UP_SHOW_TIME = 2.2F;
constexpr float NEW_ANIMAL_SHOW_TIME = 1;

}  // namespace

// Stopping the routines first drops the timer of earlier news, which could otherwise bring the
// button back too soon in this show.
void AnimalCelebrationPopupView::celebrate(const SoundEffect& fanfare, float secondsUntilSubmit) {
    // The news may follow other news while the popup is still open.
    StopAllRoutines();
    Motion->Play("ShowUp");
    SubmitContainerGO->SetActive(false);

    show();
    PlaySoundEffect(fanfare);
    StartRoutine(showSubmitAfter(secondsUntilSubmit));
}

Routine AnimalCelebrationPopupView::showSubmitAfter(float seconds) {
    co_await Seconds(seconds);
    SubmitContainerGO->SetActive(true);
}

void AnimalLevelUppopupView::ShowMessage() {
    // At level 3 the first card shows level 2 and the second shows level 3.
    Card_0->Init(Model().CurrentAnimalIdToLevelUp, false);
    Card_1->Init(Model().CurrentAnimalIdToLevelUp, true);
    celebrate(Sounds::ANIMAL_LEVEL_UP, LEVEL_UP_SHOW_TIME);
}

void NewAnimalPopupView::ShowMessage() {
    const AnimalsSettingsData& animal = Model().AnimalsSettings.at(Model().CurrentAnimalIdToLevelUp);
    MessageImage->SetPicture(AnimalLotteryIcon(animal.Id));
    AnimalName->SetKey(AnimalsSettingsData::NameKey(animal.Id));
    Description->SetKey(animal.Description);
    celebrate(Sounds::NEW_ANIMAL, NEW_ANIMAL_SHOW_TIME);
    for (ParticleSystem* effect : Particles) effect->Play();
}

void NewAnimalPopupView::onSubmitPressed() {
    View().ShowDashboard();
    PopUpView::onSubmitPressed();

    // A gift of many cards may have carried it past its first level.
    const AnimalsSettingsData& animal = Model().AnimalsSettings.at(Model().CurrentAnimalIdToLevelUp);
    // Level 1 is what this popup has just announced. At level 3 the level-up popup follows, for
    // the same animal, and shows the step from 2 to 3.
    if (animal.GetLevel(Model().GachaBonusSettings) > 1) View().ShowLevelupAnimalPopup();
}
