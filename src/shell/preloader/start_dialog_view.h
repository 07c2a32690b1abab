#pragma once

#include "core/game.h"

class Animator;
class GameView;

// The story in three pictures, for a first launch. It moves on at a tap or after four seconds.
class StartDialogView : public ViewBase<Game> {
public:
    // Ends it at once.
    void Submit();

    Animator* Motion = nullptr;

protected:
    void OnUpdate(float deltaTime) override;

private:
    void advance();
    Routine exit();

    int _currentStep = 1;
    float _seconds = 0;
};

void BuildStartDialog(GameView& view, GameObject& canvas);
