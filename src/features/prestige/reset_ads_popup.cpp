/*
 * Runs the offer and the result of a prestige from one class, branching on isResult. ShowMessage
 * fills in the amounts once, while refresh runs on each update to follow the countdown and the
 * state of the ads. The buttons change nothing themselves: they close the popup and broadcast an
 * event for others to carry out.
 */
#include "features/prestige/reset_ads_popup.h"

#include "core/events/game_events.h"
#include "core/events/notices.h"
#include "core/model/game_model.h"
#include "services/ads/ad_plugins_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/buttons.h"

void ResetAdsPopup::ShowMessage() {
    GameModel& model = Model();
    model.IsResetAdsPopupDisplayed = true;
    const Big::BigDouble hearts = model.CurrentResetCurrencyIncome();
    ResetCurrency->SetAmount(hearts);
    if (isResult()) DoubleResetCurrency->SetAmount(hearts * 2);
    ImgVIPBadge->SetActive(model.IsSubscriptionActive);
    // Refreshed before it is shown, so the offer opens with the right variant.
    refresh();
    show();
    if (isResult()) StartRoutine(playStampSound());
}

Routine ResetAdsPopup::playStampSound() {
    co_await Seconds(STAMP_TIME);
    PlaySoundEffect(Sounds::RESET_STAMP);
}

void ResetAdsPopup::OnUpdate(float deltaTime) {
    PopUpView::OnUpdate(deltaTime);
    refresh();
}

void ResetAdsPopup::refresh() const {
    const bool hasAd = AdPluginsManager::Instance().IsRewardedReady();
    // The result has only its ad button to keep up to date, and the offer's parts below are null
    // there.
    if (isResult()) return DoubleResetIncome->SetInteractable(hasAd);

    const GameModel& model = Model();
    // The first prestige is free even during a wait: with 600 seconds left and a reset number of
    // 0, no ad is needed. Later ones are free once the time has run out.
    const bool needsAd = model.NextResetTime > 0 && model.CurrentResetNumber > 0;
    Submit->Object().SetActive(needsAd);
    Submit->SetInteractable(hasAd);
    Message->Object().SetActive(needsAd);
    TimeCounterGO->SetActive(needsAd);
    TimeCounter->SetTime(model.NextResetTime);
    SubmitAdsFree->Object().SetActive(!needsAd);
    MessageAdsFreeGO->SetActive(!needsAd);
}

void ResetAdsPopup::addListeners() {
    PopUpView::addListeners();
    // The same test picks the button in removeListeners, so the parts must not change in between.
    if (isResult()) {
        DoubleResetIncome->OnClick.Add(*this, &ResetAdsPopup::onDoubleIncome);
    } else {
        SubmitAdsFree->OnClick.Add(*this, &ResetAdsPopup::onSubmitAdsFreePressed);
    }
}

void ResetAdsPopup::removeListeners() {
    PopUpView::removeListeners();
    (isResult() ? DoubleResetIncome : SubmitAdsFree)->OnClick.Remove(*this);
}

// Each button closes the popup first, since its event may open another.
void ResetAdsPopup::onSubmitPressed() {
    // The same frame button takes the hearts in the result and watches an ad in the offer.
    if (isResult()) return onResetPressed();
    PopUpView::onSubmitPressed();
    Broadcast(PopupEvents::REWARD_ACTIVATE_RESET_MODE);
}

void ResetAdsPopup::onResetPressed() {
    PopUpView::onSubmitPressed();
    Broadcast(PopupEvents::RESET_COMPLETE);
}

void ResetAdsPopup::onSubmitAdsFreePressed() {
    PopUpView::onSubmitPressed();
    Broadcast(PopupEvents::ACTIVATE_RESET_MODE);
}

void ResetAdsPopup::onDoubleIncome() {
    hide();
    Broadcast(GameEvents::REWARD_DOUBLE_RESET_INCOME);
}

void ResetAdsPopup::onClosePressed() {
    GameModel& model = Model();
    hide();
    model.IsResetAdsPopupDisplayed = false;
    // Sent only while there is still a wait ahead and the tutorial is past its reset popup.
    if (model.NextResetTime > 0 && model.CurrentTutorialStep > TutorialSteps::Reset_ResetPopup)
        Notify(Notices::CHECK_RESET_NOTIFICATIONS);
}
