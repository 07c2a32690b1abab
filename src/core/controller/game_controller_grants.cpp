/*
 * Carries out rewards announced by other features: packages, skipped time, tutorial progress and
 * the crystals for signing in.
 */
#include <algorithm>
#include <utility>

#include "core/controller/game_controller.h"
#include "core/events/analytics_events.h"
#include "core/events/gacha_events.h"
#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/model/grants.h"
#include "shell/main_view/game_view.h"

void GameController::listenForGrants() {
    Listen(GachaEvents::ADD_GACHA_PACKAGE, &GameController::onAddGachaPackage);
    Listen(GameEvents::REWIND_TIME, &GameController::onRewindTime);
    Listen(GameEvents::COMPLETE_TUTORIAL_STEP, &GameController::onCompleteTutorialStep);
    Listen(GameEvents::FACEBOOK_LOGGED_IN, &GameController::onFacebookLoggedIn);
}

void GameController::onAddGachaPackage(int packagesNumber) {
    Grants::GiveWithToast(Currencies::Packages, packagesNumber);
}

void GameController::onRewindTime(TimeSpan time) {
    // Credits the skipped span by the same route as time away. The save is asked for afterwards,
    // so that it includes the gain.
    updateTimeReward(time, false, false);
    View().PlayTimeRewindAnimation();
    Broadcast(GameEvents::SAVE_GAME);
}

void GameController::onCompleteTutorialStep(int stepId) {
    // Finds the first step above the finished one, which needs the list in ascending order. With
    // steps 10, 20 and 30, finishing 20 leads to 30, and finishing 30 finds none and ends the
    // tutorial.
    const auto next = std::upper_bound(TUTORIAL_STEPS.begin(), TUTORIAL_STEPS.end(), TutorialSteps{stepId});
    if (next != TUTORIAL_STEPS.end()) {
        Model().CurrentTutorialStep = *next;
        return;
    }
    Model().IsTutorialPassed = true;
    Broadcast(AnalyticsEvents::TUTORIAL_COMPLETED);
}

void GameController::onFacebookLoggedIn() {
    // The flag is set by the first sign-in, so later ones pay nothing.
    if (std::exchange(Model().IsFacebookLoginRewarded, true)) return;
    Grants::GiveWithToast(Currencies::Hard, GameRules::FacebookLoginCrystalsReward);
}
