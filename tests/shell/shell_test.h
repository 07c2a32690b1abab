#pragma once

#include "core/game.h"
#include "engine/scene/game_object.h"
#include "play/game_test.h"
#include "shell/main_view/game_view.h"
#include "support/event_counts.h"

// A game that starts offline, so that no offer opens by itself, and whose broadcasts can be counted.
class ShellTest : public GameTest, protected EventCounts {
protected:
    ShellTest() { Options.Host.Offline = true; }
    ~ShellTest() override { Kill(); }

    static GameView& View() { return *Game::Instance().View; }

    void StartPastTutorial() {
        Start();
        Model().IsTutorialPassed = true;
        Model().CurrentTutorialStep = TUTORIAL_STEPS.back();
        Wait(0.5);
    }
};
