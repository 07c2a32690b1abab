/*
 * Turns the events of opened cards into grants, animal cards and popups. onOpenCard() only records
 * the card and a gained level; the popup follows from a separate event and runs as a routine,
 * which is stopped when the game is abandoned.
 */
#include "features/gacha/gacha_controller.h"

#include "core/events/gacha_events.h"
#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/model/grants.h"
#include "platform/system/log.h"
#include "shell/main_view/game_view.h"

void GachaController::OnStart() {
    using namespace GachaEvents;
    Listen(GACHA_GET_RESET_CURRENCY, [](Big::BigDouble amount) { Grants::Give(Currencies::Reset, amount); });
    Listen(GACHA_GET_HARD_CURRENCY, [](Big::BigDouble amount) { Grants::Give(Currencies::Hard, amount); });
    Listen(GACHA_GET_SOFT_CURRENCY, &GachaController::onGetSoftCurrency);
    Listen(GACHA_OPEN_CARD, &GachaController::onOpenCard);
    Listen(OPEN_UNIT_LEVELUP_POPUP,
           [this] { StartRoutine(presentAnimal(Model().CurrentAnimalIdToLevelUp)); });
    Listen(GameEvents::GAME_ABANDONED, [this] { StopAllRoutines(); });
}

void GachaController::onGetSoftCurrency(Big::BigDouble amount) {
    Grants::Give(Currencies::Soft, amount);
    Model().SoftValueOverall += amount;
    Model().ShortTimeBonusProfit += amount;
}

void GachaController::onOpenCard(int animalId) {
    const LevelLadder ladder = Model().GachaBonusSettings;
    AnimalsSettingsData& animal = Model().AnimalsSettings.at(animalId);
    // Read before the card is added, because the level follows from the number of cards and the
    // two are compared below.
    const int levelBefore = animal.GetLevel(ladder);
    ++animal.NumCards;
    if (animal.GetLevel(ladder) > levelBefore && !animal.IsAtMaxLevel(ladder)) animal.IsNewLevelGained = true;
    Log::Info("Collect Gacha Card: {}", animal.NumCards);
}

// In a package, the card that brought the level is first seen to turn.
Routine GachaController::presentAnimal(int animalId) {
    constexpr double CARD_TURN_SECONDS = 0.7;
    GameModel& model = Model();
    const AnimalsSettingsData& animal = model.AnimalsSettings.at(animalId);
    // An animal counts as new when its cards number exactly what entry 1 of the ladder asks. This
    // is decided before the wait, so cards that arrive meanwhile do not change the popup.
    const bool isNew = !animal.IsDefault() && animal.NumCards == model.GachaBonusSettings.at(1).CardsNumber;
    if (model.IsGachaActive) co_await Seconds(CARD_TURN_SECONDS);
    // Written after the wait, during which the field may have been given another animal.
    model.CurrentAnimalIdToLevelUp = animalId;
    isNew ? View().ShowNewAnimalPopup() : View().ShowLevelupAnimalPopup();
}
