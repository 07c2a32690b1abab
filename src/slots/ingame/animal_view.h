#pragma once

#include "core/game.h"

class Animator;

// Holds a slot's animal as its object's only child, and has it make a move of its own every few seconds.
class AnimalView : public ViewBase<Game> {
public:
    void Init(int animalId);
    void RemoveAnimalModel();

    // Null while there is no animal.
    Animator* AnimalAnimator() const { return _animator; }

protected:
    void OnUpdate(float deltaTime) override;

private:
    void drawIdleTime();

    Animator* _animator = nullptr;
    float _idleAnimationTime = 0;
    float _acumTime = 0;
};
