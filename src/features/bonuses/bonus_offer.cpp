/*
 * Writes an offer onto an existing popup, setting the icon both ways so that an earlier offer
 * leaves no trace.
 */
#include "features/bonuses/bonus_offer.h"

#include "engine/scene/game_object.h"
#include "engine/widgets/image.h"
#include "shell/localization/text_localization.h"
#include "shell/popups/pop_up_view.h"

void BonusOffer::PresentOn(PopUpView& popup) const {
    popup.Message->SetKey(MessageKey);
    popup.SubmitText->SetKey(ButtonKey);
    popup.SubmitIcon->Object().SetActive(NeedsAd);
    popup.CallBackEvent = Request;
}
