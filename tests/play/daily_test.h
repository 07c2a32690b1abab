#pragma once

#include <memory>

#include "core/events/game_events.h"
#include "core/numbers/big_printer.h"
#include "core/save/game_state.h"
#include "play/game_test.h"
#include "shell/main_view/game_view.h"

// A game past its tutorial, far enough on for both the calendar and the tasks.
class DailyTest : public GameTest {
protected:
    static constexpr double HOUR = 3600;

    void SetUp() override {
        Start();
        Model().IsTutorialPassed = true;
        Model().CurrentTutorialStep = TUTORIAL_STEPS.back();
        Model().NumMaxActiveSlots = 4;
        Model().IsRated = true;
        Quit();
        Restart();
        ClosePopups();
    }

    // Whatever greets a returning player, or presents an animal.
    void ClosePopups() {
        Wait(0.1);
        GameView::View().RemoveAllPopups();
        Wait(0.1);
    }

    void TakeOver(const GameState& cloudCopy) {
        Model().CloudGameState = std::make_shared<GameState>(cloudCopy);
        Broadcast(GameEvents::LOAD_FROM_CLOUD);
        Ready();
        ClosePopups();
    }
};
