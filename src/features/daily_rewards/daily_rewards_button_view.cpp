/*
 * Switches the calendar's button on when the LongTimeBonus step completes, wants it shown only in
 * later steps with the UI active and the screen free, and matches the badge to the claimed flag on
 * each update.
 */
#include "features/daily_rewards/daily_rewards_button_view.h"

#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "engine/scene/game_object.h"

void DailyRewardsButtonView::OnCreate() {
    Listen(GameEvents::COMPLETE_TUTORIAL_STEP, [this](int step) {
        if (TutorialSteps{step} == TutorialSteps::LongTimeBonus) Object().SetActive(true);
    });
}

bool DailyRewardsButtonView::isWanted() const {
    return Model().CurrentTutorialStep > TutorialSteps::LongTimeBonus && Model().IsUIActive && isScreenFree();
}

void DailyRewardIndicatorView::OnUpdate(float /*deltaTime*/) {
    IndicatorGO->SetActive(!Model().IsCurrentDailyRewardClaimed);
}
