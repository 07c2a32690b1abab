/*
 * Runs the jukebox popups: which offer the start popup makes, how the running ones count down, and
 * what is sent out when they are answered. The start popup takes its offer from the tutorial step,
 * while the running popups read the time from the model again at every update. LTB_CLOSED follows
 * a free start, a reminder or the closing of a running popup, but not the closing of the start
 * popup.
 */
#include "features/bonuses/long_term/ltb_popup_views.h"

#include "core/events/notices.h"
#include "core/model/game_model.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "features/bonuses/bonus_offer.h"
#include "services/ads/ad_plugins_manager.h"
#include "shell/widgets/value_text.h"

namespace {

constexpr BonusOffer JUKEBOX_FOR_AD{"06.0_Long Bonus.MainText", "06.0_Long Bonus.Button.Text",
                                    PopupEvents::REWARD_ACTIVATE_LTB, true};
constexpr BonusOffer JUKEBOX_FOR_FREE{"06.0_Long Bonus.MainText_AdsOff", "06.0_Long Bonus.Button.Text_AdsOff",
                                      PopupEvents::ACTIVATE_LTB, false};
constexpr const char* REMINDER = "LongBonus";

// The comparison is strict, so the jukebox is still free during the LongTimeBonus step itself.
const BonusOffer& jukeboxOffer() {
    return GameModel::Model().CurrentTutorialStep > TutorialSteps::LongTimeBonus ? JUKEBOX_FOR_AD
                                                                                 : JUKEBOX_FOR_FREE;
}

}  // namespace

void LTBStartPopupView::ShowMessage() {
    jukeboxOffer().PresentOn(*this);
    show();
}

// After an ad, the popup that follows it starts the jukebox instead.
void LTBStartPopupView::onSubmitPressed() {
    // Read before the base handler runs, so that a tutorial step that moves on meanwhile cannot
    // change the answer.
    const bool isFree = !jukeboxOffer().NeedsAd;
    PopUpView::onSubmitPressed();
    if (isFree) Broadcast(PopupEvents::LTB_CLOSED);
}

void LTBStartPopupView::onClosePressed() {
    Model().IsLTBPopUpFirstOpened = true;
    hide();
}

void LTBRunningPopupView::ShowMessage() {
    refresh();
    show();
}

void LTBRunningPopupView::OnUpdate(float deltaTime) {
    PopUpView::OnUpdate(deltaTime);
    refresh();
}

void LTBRunningPopupView::refresh() {
    const GameModel& model = Model();
    TimeRemain->SetTime(model.LongTermBonusDuration);
    // The bar empties as the time runs down: 30 left of a maximum of 120 fills a quarter. The
    // maximum must not be zero.
    TimeBar->FillAmount = static_cast<float>(model.LongTermBonusDuration / model.MaxLongTermBonusDuration);
}

void LTBRunningPopupView::onClosePressed() {
    hide();
    Broadcast(PopupEvents::LTB_CLOSED);
}

void LTBExtendPopupView::refresh() {
    LTBRunningPopupView::refresh();
    // Asked at every refresh, because an ad can become ready or be lost while the popup is open.
    Submit->SetInteractable(AdPluginsManager::Instance().IsRewardedReady());
}

void LTBNotifyPopupView::onSubmitPressed() {
    PopUpView::onSubmitPressed();
    Notify(Notices::REGISTER_FOR_NOTIFICATIONS, REMINDER);
    Broadcast(PopupEvents::LTB_CLOSED);
}

// The base handler already hides the popup and broadcasts LTB_CLOSED, so only the cancelled notice
// is added, after both.
void LTBNotifyPopupView::onClosePressed() {
    LTBRunningPopupView::onClosePressed();
    Notify(Notices::REGISTER_FOR_NOTIFICATIONS_CANCELLED, REMINDER);
}
