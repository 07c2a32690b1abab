/*
 * Shows the new bonus, then lets a coroutine start the round, wait, draw a package and hide the
 * popup.
 */
#include "features/prestige/reset_bonus_popup_view.h"

#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/model/grants.h"
#include "shell/widgets/value_text.h"

void ResetBonusPopupView::ShowMessage() {
    PersentBonus->SetAmount(Model().TotalResetBonusPercent());
    show();
    Model().IsResetSlotsModeActive = false;
    StartRoutine(close());
}

Routine ResetBonusPopupView::close() {
    constexpr double DELAY = 2.5;
    // The round starts at once behind the popup; the delay holds back only the package and the
    // hiding.
    Broadcast(GameEvents::START_NEW_ROUND);
    co_await Seconds(DELAY);
    Grants::DrawBoostPackage(false);
    hide();
}
