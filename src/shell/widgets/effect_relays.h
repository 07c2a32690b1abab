#pragma once

#include <vector>

#include "engine/events/signal.h"
#include "engine/motion/particle_system.h"

// Lets an animation start up to three particle effects. It can also start the first by itself, once.
class EffectsController : public Component {
public:
    void PlayFirstEffect() { Effects.at(0)->Play(); }
    void PlaySecondEffect() { Effects.at(1)->Play(); }
    void PlayThirdEffect() { Effects.at(2)->Play(); }

    std::vector<ParticleSystem*> Effects;
    bool CanPlayAtTime = false;
    float Time = 0;

protected:
    void OnUpdate(float deltaTime) override {
        if (!CanPlayAtTime || _animationPlayed) return;
        _delta += deltaTime;
        _animationPlayed = _delta > Time;
        if (_animationPlayed) PlayFirstEffect();
    }

private:
    float _delta = 0;
    bool _animationPlayed = false;
};

// Lets an animation set off whatever its template has bound to one of three cues.
class ContentPlaneAnimationEventsController : public Component {
public:
    void PlayParticleSystem_0() { PlayParticles_0.Invoke(); }
    void PlayParticleSystem_1() { PlayParticles_1.Invoke(); }
    void PlayParticleSystem_2() { PlayParticles_2.Invoke(); }

    Signal<> PlayParticles_0;
    Signal<> PlayParticles_1;
    Signal<> PlayParticles_2;
};
