#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Animator;
class ParticleSystem;

namespace JukeboxStates {
inline constexpr const char* CALM = "Idle";
inline constexpr const char* LIVELY = "Idle1";
inline constexpr const char* CANDY_RAIN = "Idle2";
inline constexpr const char* EXIT = "Exit";
}  // namespace JukeboxStates

// Makes the jukebox dance, and answer a tap with one of four tricks, never the same twice running.
class JukeBoxAnimationsView : public Component {
public:
    // Does nothing while the jukebox is not in the room.
    void Dance(std::string_view state);
    void PlayTapAnimation();

    Animator* Motion = nullptr;
    ParticleSystem* IdleParticles = nullptr;
    ParticleSystem* SpitParticles = nullptr;
    ParticleSystem* SneezeParticles = nullptr;

private:
    Routine interruptNotes(ParticleSystem* burst);

    int _lastN = 0;
};
