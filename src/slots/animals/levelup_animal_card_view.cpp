/*
 * Shows an animal at its present level or the one below, read from the model at the time of Init.
 */
#include "slots/animals/levelup_animal_card_view.h"

#include "core/model/game_model.h"
#include "platform/system/log.h"
#include "slots/animals/animal_card_face.h"
#include "slots/animals/animal_level.h"

void LevelupAnimalCardView::Init(int animalId, bool nextLevel) {
    Log::Info("Init levelup animal card view, AnimalId: {}", animalId);
    const LevelLadder ladder = Model().GachaBonusSettings;
    const AnimalsSettingsData& animal = Model().AnimalsSettings.at(animalId);
    // At level 0 the level below would be -1, which At clamps to 0.
    _face.Show(animal, AnimalLevel::At(animal.GetLevel(ladder) - (nextLevel ? 0 : 1), ladder));
}

bool LevelupAnimalCardView::IsActive() const {
    return _face.ShownLevel() != 0;
}
