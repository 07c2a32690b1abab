#include "services/sign_in/fb_connect_popup_view.h"

#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/utility.h"
#include "engine/scene/game_object.h"
#include "shell/main_view/game_view.h"

void FBConnectPopupView::OnEnable() {
    TxtFBFirstLogin->SetActive(!Model().IsFacebookLoginRewarded);
}

// Offline a sign-in can only fail, so the player is told that there is no connection instead.
void FBConnectPopupView::onSubmitPressed() {
    if (!Utility::IsNetworkReachable()) return View().ShowNoConnectionMessage();
    PopUpView::onSubmitPressed();
    Broadcast(GameEvents::LOGIN_FACEBOOK);
}
