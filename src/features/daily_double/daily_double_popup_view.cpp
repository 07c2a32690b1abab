/*
 * Shows the income waiting in the slots and handles the choice to collect or double it. One class
 * serves two popups, told apart by their null pointers: with ShowAds set it is the offer, without
 * it the popup that follows. Both ways out first draw a package if a video was watched.
 */
#include "features/daily_double/daily_double_popup_view.h"

#include <utility>

#include "core/events/slot_events.h"
#include "core/model/game_model.h"
#include "core/model/grants.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/button.h"
#include "services/ads/ad_plugins_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"
#include "shell/widgets/value_text.h"

void DailyDoublePopupView::ShowMessage() {
    Big::BigDouble total;
    for (const SlotModel& slot : Model().Slots) total += slot.SoftValue;
    // With nothing to collect the popup does not open at all, so a call to ShowMessage is no
    // promise that it is showing.
    if (total.IsZero()) return;

    show();
    SoftCurrency->SetAmount(total);
    // The popup without the doubled figure stops here, and so plays no stamp sound.
    if (!DoubleSoftCurrency) return;
    DoubleSoftCurrency->SetAmount(total * GameRules::DailyDoubleMultiplier);
    StartRoutine(playStampSound());
}

Routine DailyDoublePopupView::playStampSound() {
    co_await Seconds(STAMP_DELAY);
    PlaySoundEffect(Sounds::DAILY_DOUBLE_STAMP);
}

void DailyDoublePopupView::OnUpdate(float deltaTime) {
    PopUpView::OnUpdate(deltaTime);
    if (!ShowAds) return;
    // A button that cannot be pressed says why.
    const bool isReady = AdPluginsManager::Instance().IsRewardedReady();
    ShowAds->SetInteractable(isReady);
    ShowAdsCaptionGO->SetActive(isReady);
    NoAdGO->SetActive(!isReady);
}

// The backdrop is not listened to: a stray tap must not cost the player the offer.
void DailyDoublePopupView::addListeners() {
    Close->OnClick.Add(*this, &DailyDoublePopupView::onClosePressed);
    // Without the ad's button, Submit runs the submit handler. With it, Submit merely collects,
    // just as Close does, and the ad's button takes over the submit handler.
    if (!ShowAds) return Submit->OnClick.Add(*this, &DailyDoublePopupView::onSubmitPressed);
    Submit->OnClick.Add(*this, &DailyDoublePopupView::onClosePressed);
    ShowAds->OnClick.Add(*this, &DailyDoublePopupView::onSubmitPressed);
}

void DailyDoublePopupView::removeListeners() {
    // The base class does not know ShowAds, so its listener has to be removed here.
    PopUpView::removeListeners();
    if (ShowAds) ShowAds->OnClick.Remove(*this);
}

// The offer stays open under its ad, so that it can still be collected if that fails.
void DailyDoublePopupView::onSubmitPressed() {
    drawPackageForAd(Model().GuarantiedPackageFromAnyBoost);
    if (ShowAds) return Broadcast(CallBackEvent);
    View().HideHoldOnMessage();
    PopUpView::onSubmitPressed();
}

void DailyDoublePopupView::onClosePressed() {
    drawPackageForAd(false);
    // Collecting is asked for on every plain close, so closing does not forfeit the income.
    Broadcast(SlotEvents::AUTOCOLLECT_INCOME);
    hide();
}

void DailyDoublePopupView::drawPackageForAd(bool isGuaranteed) {
    // The flag is cleared as it is read, so one watched video draws at most one package, even if a
    // second press gets through.
    if (std::exchange(Model().IsDailyDoubleVideoWatched, false)) Grants::DrawBoostPackage(isGuaranteed);
}
