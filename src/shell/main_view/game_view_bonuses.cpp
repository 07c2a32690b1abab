#include "engine/scene/game_object.h"
#include "features/bonuses/jukebox/juke_box_animations_view.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_container_view.h"

// The side buttons and the long-term bonus's counter leave and return by themselves.
void GameView::ShowShortTermBonus() {
    Jukebox->Dance(JukeboxStates::CANDY_RAIN);
    HidePlayerLevel();
    HideDashboard();
    CandyRainGO->SetActive(true);
}

void GameView::HideShortTermBonus() {
    CandyRainGO->SetActive(false);
    Jukebox->Dance(JukeboxStates::CALM);
    if (PopUpContainerView->IsAnyOpen()) return;  // they come back as it closes
    ShowPlayerLevel();
    ShowDashboard();
}

void GameView::ShowLTBIdleAnimaion() {
    JukeboxGO->SetActive(true);
    Jukebox->Dance(JukeboxStates::LIVELY);
}

// A jukebox that was not there yet makes its entrance instead.
void GameView::ShowStartLTBAnimation() {
    Jukebox->Dance(JukeboxStates::LIVELY);
    JukeboxGO->SetActive(true);
}

void GameView::ShowFinishLTBAAnimation() {
    Jukebox->Dance(JukeboxStates::EXIT);
}
