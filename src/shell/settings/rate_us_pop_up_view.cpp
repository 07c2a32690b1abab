/*
 * Clears other popups before it asks for a rating, and passes on the player's wish to give
 * feedback as an event.
 */
#include "shell/settings/rate_us_pop_up_view.h"

#include "engine/widgets/button.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"

void RateUsPopUpView::ShowMessage() {
    // Comes first, since afterwards it would take this popup down too.
    View().RemoveAllPopups();
    PopUpView::ShowMessage();
    PlaySoundEffect(Sounds::RATE_US);
}

void RateUsPopUpView::addListeners() {
    if (Feedback) Feedback->OnClick.Add(*this, &RateUsPopUpView::onFeedbackPressed);
    PopUpView::addListeners();
}

void RateUsPopUpView::removeListeners() {
    if (Feedback) Feedback->OnClick.Remove(*this);
    PopUpView::removeListeners();
}

void RateUsPopUpView::onFeedbackPressed() {
    hide();
    Broadcast(PopupEvents::GIVE_FEEDBACK);
}
