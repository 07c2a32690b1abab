/*
 * Picks, tops up and presents an offer's animal, reading the level tables and writing the added
 * cards straight to the model.
 */
#include "shop/offers/offer_pet.h"

#include <algorithm>

#include "core/model/game_model.h"
#include "shell/main_view/game_view.h"

int OfferPet::Choose(const GameModel& model) {
    // An animal at level 0 counts as having none, even if it holds a few cards.
    const auto familiarity = [&model](const AnimalsSettingsData& animal) {
        return animal.GetLevel(model.GachaBonusSettings) == 0 ? 0 : animal.TotalCardsNumber();
    };
    const auto& animals = model.AnimalsSettings;
    // The first of equals wins, so going backwards settles ties for the last: 5, 0, 0 gives the
    // third. The table must not be empty.
    return std::ranges::min_element(animals.rbegin(), animals.rend(), {}, familiarity)->Id;
}

void OfferPet::RaiseToLevel(GameModel& model, int animalId, int level) {
    AnimalsSettingsData& animal = model.AnimalsSettings.at(animalId);
    // Needing 10 with a total of 4 adds 6; with 12, nothing.
    animal.NumCards +=
        std::max(0, model.GachaBonusSettings.at(level).CardsNumber - animal.TotalCardsNumber());
}

void OfferPet::Introduce(int animalId) {
    GameModel& model = GameModel::Model();
    GameView& view = GameModel::View();
    view.RemoveAllPopups();
    model.CurrentAnimalIdToLevelUp = animalId;
    const bool isNew =
        model.AnimalsSettings.at(animalId).NumCards < model.GachaBonusSettings.at(LEVEL + 1).CardsNumber;
    isNew ? view.ShowNewAnimalPopup() : view.ShowLevelupAnimalPopup();
}
