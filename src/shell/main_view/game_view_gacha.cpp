/*
 * Shows the gacha view with `BuyHardCurrency` switched off, which stays so until `HideGachaView`
 * switches it on again.
 */
#include "core/events/game_events.h"
#include "engine/widgets/button.h"
#include "features/gacha/gacha_popup_view.h"
#include "shell/main_view/game_view.h"

void GameView::ShowGachaView() {
    GachaView->CallBackEvent = GameEvents::HIDE_GACHA;
    GachaView->ShowMessage();
    BuyHardCurrency->SetInteractable(false);
}

void GameView::HideGachaView() {
    BuyHardCurrency->SetInteractable(true);
}
