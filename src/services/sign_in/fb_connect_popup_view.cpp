#include "services/sign_in/fb_connect_popup_view.h"

#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "engine/scene/game_object.h"

void FBConnectPopupView::OnEnable() {
    TxtFBFirstLogin->SetActive(!Model().IsFacebookLoginRewarded);
}

void FBConnectPopupView::onSubmitPressed() {
    PopUpView::onSubmitPressed();
    Broadcast(GameEvents::LOGIN_FACEBOOK);
}
