/*
 * Fills both figures from the model each time the popup is shown, so they stay as they were while
 * it is open, and requests an interstitial after closing.
 */
#include "features/prestige/reset_hint_popup_view.h"

#include "core/model/game_model.h"
#include "core/model/interstitials.h"
#include "core/numbers/decimal.h"
#include "shell/widgets/value_text.h"

void ResetHintPopupView::ShowMessage() {
    const double each = GameRules::BaseResetBonusPercent + Model().AdditionalResetBonusPercent;
    SlotPersent->SetText(Decimal::General(Decimal::RoundToEven(each, 0)));
    TotalPersent->SetAmount(Model().TotalResetBonusPercent());
    show();
}

void ResetHintPopupView::onClosePressed() {
    hide();
    RequestInterstitial("Reset Hint Popup");
}
