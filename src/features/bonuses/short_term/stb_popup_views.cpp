/*
 * Runs the candy rain's start and finish popups. The start popup picks its offer by the tutorial
 * step each time it is shown, and its button only broadcasts the event. The finish popup shows the
 * profit and broadcasts its event from hide.
 */
#include "features/bonuses/short_term/stb_popup_views.h"

#include "core/model/game_model.h"
#include "core/model/interstitials.h"
#include "features/bonuses/bonus_offer.h"
#include "shell/audio/audio_manager.h"
#include "shell/widgets/value_text.h"

namespace {

constexpr BonusOffer CANDY_FOR_AD{"07.0_Short Bonus.MainTextTop", "07.0_Short Bonus.Button.Text",
                                  PopupEvents::REWARD_ACTIVATE_STB, true};
constexpr BonusOffer CANDY_FOR_FREE{"07.0_Short Bonus.MainTextTop_AdsOff",
                                    "07.0_Short Bonus.Button.Text_AdsOff", PopupEvents::ACTIVATE_STB, false};

}  // namespace

void STBStartPopupView::ShowMessage() {
    // Strictly later than the step, so the rain is still free during the ShortTimeBonus step.
    const bool needsAd = Model().CurrentTutorialStep > TutorialSteps::ShortTimeBonus;
    (needsAd ? CANDY_FOR_AD : CANDY_FOR_FREE).PresentOn(*this);
    show();
}

void STBStartPopupView::onSubmitPressed() {
    Broadcast(CallBackEvent);
}

void STBStartPopupView::onClosePressed() {
    Model().IsSTBPopUpFirstOpened = true;
    hide();
    RequestInterstitial("STB Start Popup");
}

void STBFinishPopUpView::ShowMessage() {
    Profit->SetAmount(Model().ShortTimeBonusProfit);
    show();
}

// The base handler is left out and hide does the broadcasting, so nothing may be broadcast here or
// the event would go out twice.
void STBFinishPopUpView::onSubmitPressed() {
    PlaySoundEffect(Sounds::BUTTON_TAP);
    hide();
}

void STBFinishPopUpView::hide() {
    PopUpView::hide();
    Broadcast(CallBackEvent);
}
