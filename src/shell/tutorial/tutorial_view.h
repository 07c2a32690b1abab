#pragma once

#include "core/balance/tutorial_steps.h"
#include "core/game.h"

class Animator;
class TutorialHandView;
namespace Localization {
class TextLocalization;
}

// Leads a new player through the steps of `TutorialRules`, with a banner that says what to do and a hand that
// shows where. It announces each step that is done; the game controller then moves the model on.
class TutorialView : public ViewBase<Game> {
public:
    static constexpr const char* HAND_POINTER_PREFAB_NAME = "TutorialHand";

    // Presents the model's current step.
    void Refresh();

    // The hand goes, and looks for its target again a moment later.
    void RemoveHandPointer();

    bool IsExitAnimPlaying = false;

    GameObject* ChallengeGO = nullptr;
    Animator* ChallengeMotion = nullptr;
    Localization::TextLocalization* ChallengeText = nullptr;
    TutorialHandView* Hand = nullptr;

protected:
    void OnEnable() override;
    void OnUpdate(float deltaTime) override;

private:
    void finish();
    void updateBanner(float deltaTime);
    void setHandPointerPosition(float deltaTime);
    void testStep();
    void takeDetour(TutorialSteps step);
    void completeTutorialStep();
    Routine playCompleteAnimation();

    TutorialSteps _shownStep = TutorialSteps::GetUnit0;
    float _firstShowDelay = 1;
    float _handDelay = 0;  // until the hand's target is next looked for
};
