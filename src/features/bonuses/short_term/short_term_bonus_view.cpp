/*
 * Decides when the candy rain's button is wanted, and at every update brings its badge, banner and
 * countdown in line with the model.
 */
#include "features/bonuses/short_term/short_term_bonus_view.h"

#include <cmath>

#include "core/model/game_model.h"
#include "engine/scene/game_object.h"
#include "services/ads/ad_plugins_manager.h"
#include "shell/widgets/value_text.h"

bool ShortTermBonusView::isWanted() const {
    const GameModel& model = Model();
    const TutorialSteps step = model.CurrentTutorialStep;
    if (step < TutorialSteps::ShortTimeBonus || !isScreenFree() || model.NumActiveSlots == 0) return false;

    // No bonus can begin in the game's first seconds, so an ad watched then would pay nothing.
    if (model.ShortTermBonusDuration > 0) return false;
    // The bonus is free while the tutorial teaches it, so the button then needs no ad to be ready.
    const bool isTaught = !model.IsTutorialPassed && step == TutorialSteps::ShortTimeBonus;
    return isTaught || AdPluginsManager::Instance().IsRewardedReady();
}

void ShortTermBonusView::OnUpdate(float deltaTime) {
    const GameModel& model = Model();
    SlidingView::OnUpdate(deltaTime);
    // Exactly one badge shows: x2 at an additional multiplier of 1, x4 at any other value.
    X2GO->SetActive(model.AdditionalShortTermBonusMultiplier == 1);
    X4GO->SetActive(!X2GO->IsActive());
    BannerGO->SetActive(model.IsShortTermBonusActive);
    // Rounded to the nearest second, so 4.4 shows 4 and the last half second shows 0.
    if (model.IsShortTermBonusActive) TimeCounter->SetInteger(std::lrint(model.ShortTermBonusDuration));
}
