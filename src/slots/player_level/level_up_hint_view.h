#pragma once

#include "core/game.h"

class Animator;
class ValueText;
namespace Localization {
class TextLocalization;
}

// The toast of a new player level: the rank's name and the crystals that came with it.
class LevelUpHintView : public ViewBase<Game> {
public:
    // Starts afresh if it is still showing the level before.
    void Show();

    Localization::TextLocalization* Rank = nullptr;
    ValueText* Bonus = nullptr;
    Animator* Motion = nullptr;

protected:
    void OnUpdate(float /*deltaTime*/) override { takePlace(); }

private:
    void takePlace() const;
    Routine stayAndLeave();
};
