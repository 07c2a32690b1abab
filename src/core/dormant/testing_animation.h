#pragma once

#include <string>
#include <utility>

#include "engine/motion/animator.h"
#include "engine/scene/game_object.h"

// A developer's aid for looking at one animation: its object's animator plays that state whenever the
// object comes into view.
class TestingAnimation : public Component {
public:
    explicit TestingAnimation(std::string state) : input(std::move(state)) {}

    std::string input;  // the state's name

private:
    void OnEnable() override {
        if (auto* animator = Object().Get<Animator>()) animator->Play(input);
    }
};
