/*
 * Keeps one slot's animal on screen in step with the model and answers the finger. Each update
 * polls the slot's charge and the bonus state, while a touch either collects coins or, once a
 * reset is ready, starts the flight. The flight sets _isLeaving, which shuts out further touches
 * and blanks the charger until OnEnable clears it.
 */
#include "slots/ingame/active_slot_ingame_view.h"

#include <utility>

#include "core/controller/game_controller.h"
#include "core/economy/slot_controller.h"
#include "core/events/gacha_events.h"
#include "core/events/notices.h"
#include "core/model/game_model.h"
#include "engine/chance.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "engine/widgets/image.h"
#include "slots/animals/animal_level.h"
#include "slots/animals/animal_pictures.h"
#include "slots/ingame/animal_view.h"
#include "slots/ingame/charger_view.h"
#include "slots/ingame/coin_animation_conrtainer_view.h"

namespace {

constexpr float NORMAL_ANIMATION_SPEED = 1;
constexpr float HIGH_ANIMATION_SPEED = 4;
constexpr double POOF_ANIMATION_DELAY = 0.3;
constexpr double POOF_SECONDS = 0.25;

}  // namespace

void ActiveSlotIngameView::Init(int animalId) {
    Animal->Init(animalId);
    UpdateAnimalLevel();
}

// Hiding the slot ends a flight too, and the animal is back on its base.
void ActiveSlotIngameView::OnEnable() {
    _isLeaving = false;
    UpdateAnimalLevel();
    PlayAnimation("ShowUp");
}

void ActiveSlotIngameView::OnUpdate(float /*deltaTime*/) {
    Animator* animator = Animal->AnimalAnimator();
    if (!animator) return;
    // The bonus quickens the idle state alone, to 4 times the pace. The speed is set again on each
    // update, so a stroke or a tap falls back to 1 without any clean-up.
    const bool isExcited = Model().IsShortTermBonusActive && animator->IsIn("Idle");
    animator->Speed = isExcited ? HIGH_ANIMATION_SPEED : NORMAL_ANIMATION_SPEED;

    const SlotModel& slot = Model().Slots[Id];
    Charger->SetFillAmount(_isLeaving ? 0 : slot.CurrentChargeLevel)
        .SetChargeStatus(slot.IsCharged && !_isLeaving);
    // Reading and clearing the flag in one step makes the sparkles play once per Welcome, on the
    // first update that finds an animator.
    if (std::exchange(_isNewcomer, false)) WelcomeParticles->Play();
}

void ActiveSlotIngameView::UpdateAnimalLevel() {
    GameModel& model = Model();
    const int animalId = model.Slots[Id].AnimalId;
    // An empty slot has -1 for its animal, which must not reach the settings lookup.
    if (animalId == -1) return;

    AnimalsSettingsData& animal = model.AnimalsSettings.at(animalId);
    // The earned base is written back to the model, not merely drawn.
    animal.AnimalBaseId = AnimalLevel::Of(animal, model.GachaBonusSettings).AnimalBaseId;
    const std::string_view picture = BasePicture(animal.AnimalBaseId);
    Base->SetPicture(picture);
    Base->Object().SetActive(!picture.empty());
}

void ActiveSlotIngameView::OnPointerOver() {
    if (_isLeaving) return;
    const GameModel& model = Model();
    // Until the reset is ready, a touch in this mode still strokes and collects.
    if (model.IsResetSlotsModeActive && model.IsResetReady) {
        if (Chance(GameRules::PackageFromAnimalCollectChance)) Broadcast(GachaEvents::ADD_GACHA_PACKAGE, 1);
        return PlayResetAnimation();
    }
    PlayAnimation("Stroke");  // gives way to "Tap" if there are coins to collect
    Controller().SlotController->collectSoftCurrency(Id);
}

void ActiveSlotIngameView::PlayAnimation(std::string_view state) {
    if (Animator* animator = Animal->AnimalAnimator()) animator->Play(state);
}

void ActiveSlotIngameView::PlayCoinAnimation() {
    if (IsEnabled()) CoinAnimations->PlayAnimation();
}

void ActiveSlotIngameView::PlayResetAnimation() {
    StartRoutine(flyAway());
}

Routine ActiveSlotIngameView::flyAway() {
    _isLeaving = true;
    AnimalContainer->Play("FlyAway");
    Base->Object().SetActive(false);
    co_await Seconds(POOF_ANIMATION_DELAY);
    PoofParticles->Play();
    co_await Seconds(POOF_SECONDS);
    // Sent 0.3 + 0.25 = 0.55 seconds after the flight began; the figure goes after the notice.
    Notify(Notices::RESET_SLOT, Id);
    Animal->RemoveAnimalModel();
}
