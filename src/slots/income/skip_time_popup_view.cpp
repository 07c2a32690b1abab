/*
 * Brings the submit button into line with the model, before the popup shows and again in each
 * update, so it changes while the popup is open when the offer or an ad arrives.
 */
#include "slots/income/skip_time_popup_view.h"

#include "core/model/game_model.h"
#include "core/model/interstitials.h"
#include "services/ads/ad_plugins_manager.h"
#include "shell/kit/buttons.h"

void SkipTimePopupView::ShowMessage() {
    refresh();
    show();
}

void SkipTimePopupView::OnUpdate(float deltaTime) {
    PopUpView::OnUpdate(deltaTime);
    refresh();
}

void SkipTimePopupView::refresh() const {
    const GameModel& model = Model();
    const bool isOffered = model.IsTimeRewindRewardedActive;
    // The tutorial's step doesn't wait for an ad to be ready.
    const bool isPressable = isOffered && (model.CurrentTutorialStep == TutorialSteps::TimeSkip ||
                                           AdPluginsManager::Instance().IsRewardedReady());
    // An offer that cannot be taken says why.
    const bool awaitsAd = isOffered && !isPressable;
    Submit->SetInteractable(isPressable);
    SubmitIcon->Object().SetActive(isPressable);
    SubmitText->Object().SetActive(isPressable);
    NoAdGO->SetActive(awaitsAd);
    CountdownGO->SetActive(!isOffered);
    // The model holds the time gone by, hence the subtraction: with a limit of 60, 50 gone leaves
    // 10.
    if (!isOffered)
        TimeLeft->SetTime(GameRules::TimeRewindRewardedMaxTime - model.TimeRewindRewardedCurrentTime);
}

void SkipTimePopupView::onClosePressed() {
    PopUpView::onClosePressed();
    RequestInterstitial("Time Skip Popup");
}
