#include "engine/motion/tweener.h"
#include "engine/scene/game_object.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_container_view.h"

void GameView::FadePreloaderBackground(double secondsLeft) {
    constexpr float FADE_SECONDS = 0.2F;
    constexpr float FAINT = 0.01F;  // at nothing it would let touches through
    Tweener::Fade(*PreloaderBackgroundGO, FAINT, FADE_SECONDS)
        .Delayed(static_cast<float>(secondsLeft) - FADE_SECONDS);
}

void GameView::HidePreloaderBackground() {
    PreloaderBackgroundGO->SetActive(false);
}

void GameView::ShowStartDialog() {
    HideDashboard();
    StartDialogGO->SetActive(true);
}

// After a save from the cloud this is called under a popup, which brings the dashboard back itself.
void GameView::ShowTutorial() {
    if (!PopUpContainerView->IsAnyOpen()) ShowDashboard();
    TutorialGO->SetActive(true);
}
