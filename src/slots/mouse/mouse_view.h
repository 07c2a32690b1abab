#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game.h"

class Animator;
class Collider;
class ParticleSystem;

// Sends the two mice across the room from time to time, and tells the game when a finger catches one. The
// quick one runs only while there is an ad to go with its reward.
//
// A mouse runs faster than a finger comes down: by the time a press reaches the game, the mouse has left
// the place where the player saw it. So a press also catches it where it was drawn a moment before.
class MouseView : public ViewBase<Game> {
public:
    // How long a place where a mouse was drawn still counts.
    static constexpr float GRACE_SECONDS = 0.3F;

    // Where a mouse was on the screen, and when.
    struct Sighting {
        float Time = 0;
        Vec2 Place;
    };

    // The last places, oldest first overwritten; enough for the grace at a few hundred frames a second.
    struct Trail {
        std::array<Sighting, 64> Sightings;
        std::size_t Count = 0;
        std::size_t Next = 0;

        void Add(Sighting sighting);
        void Clear() { Count = Next = 0; }
    };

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
        ::MouseView::Trail Trail;
    };

    MouseView();

    Critter Mouse;
    Critter QuickMouse;
    ParticleSystem* PuffParticles = nullptr;

protected:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnScreenResized() override;

private:
    void update(Critter& critter, float deltaTime) const;
    bool isUnderPress(const Critter& critter) const;
    void onCaught(Critter& critter) const;
    static bool mayStart(const Critter& critter);
    static bool isRoomCovered();
    static void start(Critter& critter);
    static void stop(Critter& critter);

    float _clock = 0;
};
