/*
 * Shows one card of a package as a step towards its animal's next level, and opens the level-up
 * popup when that step is the last. Init takes a snapshot of the animal's figures that the press
 * and the reward both read, so it has to come first.
 */
#include "slots/animals/animal_card_view.h"

#include "core/events/gacha_events.h"
#include "core/model/game_model.h"
#include "shell/widgets/animated_progress_bar.h"
#include "slots/animals/animal_card_face.h"

void AnimalCardView::Init(int animalId) {
    _animalId = animalId;
    Model().CurrentAnimalIdToLevelUp = animalId;
    showCurrentLevel();

    // It is only ever seen turned over, by when it has been counted.
    Face->SetProgressText(_animalLevel.NumCards + 1, _animalLevel.NumCardsTillNextLevel);
}

void AnimalCardView::onCardPressed() {
    if (IsOpened) return;
    CardView::onCardPressed();
    // The card being turned is itself the missing one: at 4 of 5 the popup opens. At the top level
    // 0 are missing, so it does not.
    if (_animalLevel.MissingCards() == 1) StartRoutine(levelUp());
}

void AnimalCardView::GetReward() {
    // From a snapshot of 2 of 5, the added 1 fills the bar to 0.6.
    Face->ProgressBar->SetFillAmount(_animalLevel.Progress(1));
    removeListeners();
    Broadcast(GachaEvents::GACHA_OPEN_CARD, _animalId);
    CardView::GetReward();
}

void AnimalCardView::showCurrentLevel() {
    const AnimalsSettingsData& animal = Model().AnimalsSettings.at(_animalId);
    _animalLevel = AnimalLevel::Of(animal, Model().GachaBonusSettings);
    Face->Show(animal, _animalLevel);
    Face->ShowProgress(_animalLevel);
}

Routine AnimalCardView::levelUp() {
    constexpr float UNTIL_TURNED = 0.25F;
    Model().CurrentAnimalIdToLevelUp = _animalId;  // a gift may have named another since the deal
    Broadcast(GachaEvents::OPEN_UNIT_LEVELUP_POPUP);
    co_await Seconds(UNTIL_TURNED);
    showCurrentLevel();
}
