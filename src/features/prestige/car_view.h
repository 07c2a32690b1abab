#pragma once

#include <vector>

#include "core/game.h"

class Animator;
class Image;

// The limousine. It waits at the back of the room once there are animals enough for a prestige, takes each
// on board as it leaves its slot, and drives off with them all. Its object is active only while it is there.
class CarView : public ViewBase<Game> {
public:
    static constexpr float DEPARTURE_SECONDS = 1.5F;

    void Arrive();
    void Depart() const;

    Animator* Motion = nullptr;
    std::vector<Image*> Passengers;  // by slot

protected:
    void OnUpdate(float deltaTime) override;
};

// Parked in `room`, and hidden until it arrives.
CarView& BuildCar(GameObject& room);
