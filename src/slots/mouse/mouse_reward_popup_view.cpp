/*
 * Fills the popup from the reward that the model holds for the quick mouse, and announces the
 * reward when the player submits.
 */
#include "slots/mouse/mouse_reward_popup_view.h"

#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "shell/kit/elements.h"

namespace {

std::string_view pictureOfReward(Currencies reward) {
    switch (reward) {
        case Currencies::Reset: return "heart";
        case Currencies::Hard: return "crystal";
        case Currencies::Packages: return "package";
        // Soft currency and any type without a case of its own show as a coin.
        default: return "coin";
    }
}

}  // namespace

void MouseRewardPopupView::ShowMessage() {
    const MouseModel& mouse = Model().Mouse;
    RewardImg->SetPicture(pictureOfReward(mouse.QuickCurrentRewardType));
    RewardTxt->SetAmount(mouse.QuickCurrentRewardValue);
    show();
}

void MouseRewardPopupView::onSubmitPressed() {
    // The reward is announced before the base class handles the press.
    Broadcast(GameEvents::REWARD_MOUSE);
    PopUpView::onSubmitPressed();
}
