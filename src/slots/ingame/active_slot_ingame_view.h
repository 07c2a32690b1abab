#pragma once

#include <string_view>

#include "core/game.h"

class AnimalView;
class Animator;
class ChargerView;
class CoinAnimationConrtainerView;
class Image;
class ParticleSystem;

// A slot's animal in the room: its base, its answer to a finger, and its flight to the limousine in a
// prestige.
class ActiveSlotIngameView : public ViewBase<Game> {
public:
    explicit ActiveSlotIngameView(int id) : Id(id) {}

    void Init(int animalId);

    // Greets a newcomer with sparkles, as soon as it can be seen.
    void Welcome() { _isNewcomer = true; }

    // Shows the base that the animal's cards have earned.
    void UpdateAnimalLevel();

    // A finger came onto the animal.
    void OnPointerOver();

    void PlayAnimation(std::string_view state);
    void PlayCoinAnimation();
    void PlayResetAnimation();

    const int Id;
    Image* Base = nullptr;
    AnimalView* Animal = nullptr;
    Animator* AnimalContainer = nullptr;
    ParticleSystem* PoofParticles = nullptr;
    ParticleSystem* WelcomeParticles = nullptr;
    CoinAnimationConrtainerView* CoinAnimations = nullptr;
    ChargerView* Charger = nullptr;

protected:
    void OnEnable() override;
    void OnUpdate(float deltaTime) override;

private:
    Routine flyAway();

    bool _isNewcomer = false;
    bool _isLeaving = false;
};
