/*
 * Opens and closes a popup and hides the main screen around it. `show` hides the interface, fills
 * the message, adds the listeners and activates the object; `hide` undoes this and brings the main
 * screen back once no other popup is open. In this class submit, close, the back key and a
 * backdrop tap all end in `hide`.
 */
#include "shell/popups/pop_up_view.h"

#include <utility>

#include "core/model/game_model.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/button.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/text_localization.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_container_view.h"
#include "shop/screen/shop_view.h"

bool PopUpView::IsOpen() const {
    return Object().IsActive();
}

void PopUpView::OnUpdate(float /*deltaTime*/) {
    // Set every frame, because another popup that closes clears the shared flag in its `OnDisable`
    // while this one is still open.
    Model().IsPopupDisplayed = true;
    if (!Input::Get().BackPressed()) return;
    // Claimed even without a close button, so a popup that cannot be closed still swallows the
    // key.
    Input::Get().ClaimBack();
    if (Close) onClosePressed();
}

void PopUpView::OnDisable() {
    Model().IsPopupDisplayed = false;
}

Routine PopUpView::ListenersRoutine() {
    constexpr double AUTOMATIC_POPUP_DELAY = 2;
    co_await Seconds(AUTOMATIC_POPUP_DELAY);
}

void PopUpView::addListeners() {
    if (Submit) Submit->OnClick.Add(*this, &PopUpView::onSubmitPressed);
    if (Close) Close->OnClick.Add(*this, &PopUpView::onClosePressed);
    Listen(PopupEvents::POPUP_BACKGROUND_CLICKED, &PopUpView::onPopupBackgroundClicked);
}

void PopUpView::removeListeners() {
    if (Submit) Submit->OnClick.Remove(*this);
    if (Close) Close->OnClick.Remove(*this);
    StopListening(PopupEvents::POPUP_BACKGROUND_CLICKED);
}

void PopUpView::onSubmitPressed() {
    PlaySoundEffect(Sounds::BUTTON_TAP);
    hide();
    Broadcast(CallBackEvent);
}

void PopUpView::onPopupBackgroundClicked() {
    if (!Automatic && Close && Close->Object().IsActive()) onClosePressed();
}

void PopUpView::show() {
    // Kept from the moment of opening: a repeated call on an open popup leaves the answer alone.
    if (!IsOpen())
        _coversDashboard = View().PopUpContainerView->IsAnyOpen() && View().SoftCurrencyGO->IsActive();
    View().HideUI();
    View().HidePlayerLevel();
    if (Message) Message->SetKeyVariant(MessageLocalizationKey);
    if (!std::exchange(_isListening, true)) addListeners();
    if (Model().IsShopActive) View().ShopView->HideShop();
    if (IsOpen()) return;

    Motion->Play("ShowUp");
    Object().BringToFront();
    Object().AwaitPictures();
    Object().SetActive(true);
    PlaySoundEffect(Sounds::POPUP_OPEN);
}

void PopUpView::hide() {
    if (std::exchange(_isListening, false)) removeListeners();
    Broadcast(PopupEvents::POPUP_CLOSE);
    // Goes before the check below, so that this popup no longer counts as open.
    Object().SetActive(false);

    // The main screen comes back with the last popup to close.
    if (View().PopUpContainerView->IsAnyOpen()) {
        if (_coversDashboard) View().ShowDashboard();
        return;
    }
    View().ShowUI();
    if (Model().IsShopActive && !Model().IsGachaActive) View().ShopView->ShowShop();
}
