#pragma once

#include <string>
#include <vector>

#include "core/game.h"

class Animator;
class Collider;
class ParticleSystem;

// Sends the two mice across the room from time to time, and tells the game when a finger catches one. The
// quick one runs only while there is an ad to go with its reward.
class MouseView : public ViewBase<Game> {
public:
    // Its object is active only while it runs.
    struct Critter {
        Event<> Caught;
        float MinTime;
        float MaxTime;
        int SlotsNeeded;
        bool NeedsAd;
        Animator* Motion = nullptr;
        Collider* Body = nullptr;
        std::vector<std::string> Runs;
        float TimeLeft = 0;
    };

    MouseView();

    Critter Mouse;
    Critter QuickMouse;
    ParticleSystem* PuffParticles = nullptr;

protected:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;

private:
    void update(Critter& critter, float deltaTime) const;
    void onCaught(Critter& critter) const;
    static bool mayStart(const Critter& critter);
    static bool isRoomCovered();
    static void start(Critter& critter);
    static void stop(Critter& critter);
};
