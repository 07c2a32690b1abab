/*
 * Runs an animal's two-sided card: `UpdateCard` works out its state and fills the front, and
 * routines turn it over and back. `_isActionable` decides whether the card answers to presses, and
 * `_isFlipping` shuts out presses while it turns. The level-up price is worked out once per
 * update, so the price on the button is the one sent to the popup.
 */
#include "shop/wiki/wiki_animal_card_view.h"

#include "core/events/shop_events.h"
#include "core/model/game_model.h"
#include "engine/engine.h"
#include "engine/motion/tweener.h"
#include "engine/widgets/button.h"
#include "platform/system/device.h"
#include "shell/audio/audio_manager.h"
#include "slots/animals/animal_card_face.h"
#include "slots/animals/animal_level.h"
#include "slots/animals/animal_pictures.h"

namespace {

constexpr double LEVEL_UP_PRICE_COEFF = 1.5;
constexpr float CLOSE_DESCRIPTION_DELAY = 7;
constexpr float HALF_FLIP_SECONDS = 0.15F;

// Each missing card costs half as much again as the package that is sure to hold some animal's.
int levelUpPriceOf(const AnimalLevel& level, const GameModel& model) {
    const double cardPrice = model.LotteryHardCurrencyShop.at(1).HardCurrency;
    // With a card price of 25 and one card missing, 37.5 is cut to 37; with three missing, 112.5
    // becomes 112.
    return static_cast<int>(cardPrice * level.MissingCards() * LEVEL_UP_PRICE_COEFF);
}

}  // namespace

void WikiAnimalCardView::Init(int animalId) {
    _animalId = animalId;
    DescriptionIcon->SetPicture(AnimalIcon(animalId));
    DescriptionTitle->SetKey(AnimalsSettingsData::NameKey(animalId));
    Description->SetKey(Model().AnimalsSettings.at(animalId).Description);
    UpdateCard();
}

void WikiAnimalCardView::UpdateCard() {
    const AnimalsSettingsData& animal = Model().AnimalsSettings.at(_animalId);
    const AnimalLevel level = AnimalLevel::Of(animal, Model().GachaBonusSettings);
    // A default animal can have a level before it is activated, so the level alone does not show
    // that the player has met it.
    const bool isDefaultInactive = animal.IsDefault() && !animal.IsActivated;
    _isActionable = level.Level > 0 && !isDefaultInactive;
    _levelUpPrice = levelUpPriceOf(level, Model());

    // Comes first, so that a flip under way cannot go on over the new content.
    showFront();
    Face->Show(animal, level, isDefaultInactive);
    Face->ShowProgress(level);
    DescriptionSide->SetPicture(Face->CardBG->PictureName());
    Info->Object().SetActive(_isActionable);

    // A development build offers the level of an unmet animal too, but through the button alone,
    // since `onCardPressed` still ignores such a card.
    const bool sells = _isActionable || Engine::Get().Host().Device.IsDevelopmentBuild();
    LevelUp->Object().SetActive(sells && !level.IsMaxLevel);
    LevelUpPrice->SetInteger(_levelUpPrice);
    // The seal takes the button's place: a trophy at the top level, a grey lock on an animal not
    // yet met.
    Seal->Object().SetActive(!LevelUp->Object().IsActive());
    Seal->SetPicture(_isActionable ? "trophy" : "lock");
    Seal->Object().Grey = !_isActionable;
}

void WikiAnimalCardView::addListeners() {
    CardView::addListeners();
    Info->OnClick.Add(*this, &WikiAnimalCardView::onInfoPressed);
    LevelUp->OnClick.Add(*this, &WikiAnimalCardView::onLevelUpPressed);
}

void WikiAnimalCardView::onCardPressed() {
    if (!_isActionable || _isFlipping) return;
    if (DescriptionSide->Object().IsActive()) {
        // Ends the wait in `describe`, which would otherwise turn the card once more later on.
        StopAllRoutines();
        StartRoutine(flip(&DescriptionSide->Object(), ContentGO));
    } else if (LevelUp->Object().IsActive()) {
        onLevelUpPressed();
    }
}

void WikiAnimalCardView::onInfoPressed() {
    if (_isFlipping) return;
    PlaySoundEffect(Sounds::CARD_OPEN);
    StartRoutine(describe());
}

void WikiAnimalCardView::onLevelUpPressed() {
    // Set before the broadcast, because the popup reads the animal's id from the model.
    Model().CurrentAnimalIdToLevelUp = _animalId;
    Broadcast(ShopEvents::OPEN_WIKI_LEVELUP_POPUP, _levelUpPrice);
}

Routine WikiAnimalCardView::describe() {
    co_await flip(ContentGO, &DescriptionSide->Object());
    // The turn takes 0.3 of the 7 seconds and the wait the other 6.7, so the card starts to turn
    // back 7 seconds after the press.
    co_await Seconds(CLOSE_DESCRIPTION_DELAY - 2 * HALF_FLIP_SECONDS);
    co_await flip(&DescriptionSide->Object(), ContentGO);
}

// The card narrows to no width, swaps its sides while nothing can be seen, and widens again.
Routine WikiAnimalCardView::flip(GameObject* from, GameObject* to) {
    _isFlipping = true;
    Tweener::Scale(Object(), {0, 1}, HALF_FLIP_SECONDS);
    co_await Seconds(HALF_FLIP_SECONDS);
    from->SetActive(false);
    to->SetActive(true);
    // The first tween must be gone before the second starts, or both could set the scale.
    Tweener::Cancel(Object());
    Tweener::Scale(Object(), 1, HALF_FLIP_SECONDS);
    co_await Seconds(HALF_FLIP_SECONDS);
    _isFlipping = false;
}

void WikiAnimalCardView::showFront() {
    // A routine stopped halfway never reaches its own last steps, so the flag, the scale and the
    // sides are all put right here.
    StopAllRoutines();
    Tweener::Cancel(Object());
    _isFlipping = false;
    Object().Scale = {1, 1};
    ContentGO->SetActive(true);
    DescriptionSide->Object().SetActive(false);
}
