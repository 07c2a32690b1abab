/*
 * Swaps the slot's animal figure and times its rare moves with a random wait of 3 to 4 seconds,
 * drawn anew after each one.
 */
#include "slots/ingame/animal_view.h"

#include <string>

#include "core/model/game_model.h"
#include "engine/chance.h"
#include "engine/motion/animator.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"

void AnimalView::Init(int animalId) {
    // The old figure goes first, which also leaves the animator null if no new one can be made.
    RemoveAnimalModel();
    const GameObject* animal = Instantiate("unit_prefab_" + std::to_string(animalId), Object());
    if (animal) _animator = animal->Get<Animator>();
    drawIdleTime();
}

void AnimalView::RemoveAnimalModel() {
    _animator = nullptr;
    Object().DestroyChildren();
}

void AnimalView::OnUpdate(float deltaTime) {
    if (!_animator) return;
    _acumTime += deltaTime;
    if (_acumTime < _idleAnimationTime) return;
    // The wait starts over even during the bonus, when the move itself is skipped, so no move is
    // saved up for later.
    _acumTime = 0;
    drawIdleTime();
    if (!Model().IsShortTermBonusActive) _animator->SetTrigger("MakeRareMove");
}

void AnimalView::drawIdleTime() {
    constexpr float MIN_IDLE_TIME = 3;
    constexpr float MAX_IDLE_TIME = 4;
    _idleAnimationTime = Jitter(MIN_IDLE_TIME, MAX_IDLE_TIME);
}
