/*
 * Gives free crystals in two rounds. Collecting the gift hides its button, restarts its timer and
 * opens a second gift of the same size for watching an ad; taking that one closes it again.
 */
#include "core/controller/game_controller.h"
#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/model/grants.h"
#include "shell/main_view/game_view.h"

void GameController::listenForFreeCrystals() {
    Listen(GameEvents::SHOW_FREE_CRYSTALS_BUTTON, &GameController::OnShowFreeCrystalsButton);
    Listen(GameEvents::GET_FREE_CRYSTALS, &GameController::onGetFreeCrystals);
    rewardOn(GameEvents::REWARD_GET_FREE_CRYSTALS, "Free crystals",
             &GameController::onFreeCrystalsRewardedVideoSuccess);
}

// Only the first time: from then on the timer brings the gift back.
void GameController::OnShowFreeCrystalsButton() {
    GameModel& model = Model();
    if (model.IsFreeCrystalsFirstActivated) return;
    model.IsFreeCrystalsFirstActivated = true;
    model.IsFreeCrystalsActive = true;
    View().ShowFreeCrystalsButton();
}

void GameController::onGetFreeCrystals() {
    GameModel& model = Model();
    Grants::GiveWithToast(Currencies::Hard, model.FreeCrystalsNum, "+ ");
    model.FreeCrystalsCurrentTime = 0;
    // The two flags change places here, so the gift for an ad becomes available once the plain one
    // is taken.
    model.IsFreeCrystalsActive = false;
    model.IsFreeCrystalsForAdsActive = true;
    View().HideFreeCrystalsButton();
}

void GameController::onFreeCrystalsRewardedVideoSuccess() {
    GameModel& model = Model();
    Grants::GiveWithToast(Currencies::Hard, model.FreeCrystalsNum, "+ ");
    model.IsFreeCrystalsForAdsActive = false;
    // Marks the shop as open, which also keeps the back key from offering to exit.
    model.IsShopActive = true;
    View().ShowFreeCrystalsPopup();
}
