#pragma once

#include <vector>

#include "core/game.h"

class Animator;
class Image;
class ParticleSystem;

// A slot's charge: a dial whose two halves close as the animal is stroked, and rays behind the animal that
// brighten with it. It shows only while there is some charge.
class ChargerView : public ViewBase<Game> {
public:
    ChargerView& SetFillAmount(float fillAmount);
    ChargerView& SetChargeStatus(bool charged);

    Animator* Dial = nullptr;
    std::vector<Image*> ProgressBars;
    std::vector<Image*> Rays;
    ParticleSystem* Particles = nullptr;

protected:
    void OnUpdate(float deltaTime) override;

private:
    bool _state = false;
};
