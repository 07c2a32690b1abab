#pragma once

#include "core/game.h"

namespace Localization {
class TextLocalization;
}

// Brings the level bar to life: the name of the player's rank fades in and out on it, and its star pulses.
class PlayerLevelView : public ViewBase<Game> {
public:
    // Shows the rank's name for so many seconds, between the two fades.
    void AnimateRank(float duration);
    void OnRankPressed();

    void ShowNewLevelIndication();
    void PlayStarAnimation();

    Localization::TextLocalization* PlayerRank = nullptr;
    GameObject* ShineAnimationGO = nullptr;
    GameObject* StarGO = nullptr;
};
