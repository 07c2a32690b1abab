/*
 * Refreshes the cells and the button when the calendar opens, then matches the button to the
 * claimed flag on each update. The button pays nothing itself: it broadcasts an intent that the
 * current cell answers.
 */
#include "features/daily_rewards/daily_rewards_popup_view.h"

#include "core/events/daily_rewards_events.h"
#include "core/model/game_model.h"
#include "engine/engine.h"
#include "features/daily_rewards/daily_reward_item_view.h"
#include "platform/time/uptime_clock.h"

void DailyRewardsPopupView::ShowMessage() {
    for (DailyRewardItemView* item : Items) item->Init();
    updateClaimButton();
    DailyPopupView::ShowMessage();
}

void DailyRewardsPopupView::OnUpdate(float deltaTime) {
    DailyPopupView::OnUpdate(deltaTime);
    updateClaimButton();
}

void DailyRewardsPopupView::updateClaimButton() {
    const bool isClaimed = Model().IsCurrentDailyRewardClaimed;
    Submit->SetInteractable(!isClaimed);
    SubmitText->Object().SetActive(!isClaimed);
    CooldownTimerGO->SetActive(isClaimed);
    if (!isClaimed) return;

    // At 21:30 this leaves 2.5 hours, or 9000 seconds. The controller's date check reads the same
    // clock.
    const TimeSpan untilMidnight = TimeSpan::FromDays(1) - Engine::Get().Host().Uptime.Now().TimeOfDay();
    CooldownTimer->SetTime(untilMidnight.TotalSeconds());
}

void DailyRewardsPopupView::onSubmitPressed() {
    Broadcast(DailyRewardsEvents::DAILY_REWARD_CLAIM_INTENT);
}
