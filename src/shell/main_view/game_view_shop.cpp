/*
 * Switches between the board's UI and the shop, and shows or hides the free crystals button and
 * the gacha. The methods come in pairs that undo each other, so a call to show needs its matching
 * call to hide.
 */
#include "core/events/game_events.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/button.h"
#include "features/gacha/gacha_popup_view.h"
#include "shell/main_view/game_view.h"
#include "shop/gifts/free_crystals_button_view.h"
#include "shop/screen/shop_view.h"

void GameView::showShop(ShopTabs tab) {
    HideUI();
    ShowDashboard();
    ShopView->OpenShopTab(tab);
    // Asked only when the shop goes from hidden to shown, and before it is activated; a change of
    // tab in an open shop skips it.
    if (!ShopView->Object().IsActive()) ShopView->Object().AwaitPictures();
    ShopView->Object().SetActive(true);
}

void GameView::HideShopView() {
    ShowUI();
    ShopView->Object().SetActive(false);
}

void GameView::ShowFreeCrystalsButton() {
    FreeCrystalsButton->Show();
}

void GameView::HideFreeCrystalsButton() {
    FreeCrystalsButton->Hide();
}

void GameView::ShowGachaView() {
    GachaView->CallBackEvent = GameEvents::HIDE_GACHA;
    GachaView->ShowMessage();
    BuyHardCurrency->SetInteractable(false);
}

// Does not close the gacha itself, but gives back the button that ShowGachaView locked.
void GameView::HideGachaView() {
    BuyHardCurrency->SetInteractable(true);
}
