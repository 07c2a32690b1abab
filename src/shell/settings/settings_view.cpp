#include "shell/settings/settings_view.h"

#include "core/events/game_events.h"
#include "core/events/popup_events.h"
#include "core/model/game_model.h"
#include "core/utility.h"
#include "engine/widgets/text.h"
#include "services/sign_in/firebase_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"
#include "shell/widgets/switch.h"

// The switches follow the settings, which a save from the cloud may replace.
void SettingsView::OnUpdate(float /*deltaTime*/) {
    Music->SetOn(AudioManager::Instance().IsAmbientSoundsOn());
    Sounds->SetOn(AudioManager::Instance().IsSoundEffectsOn());
    LogoutFacebookGO->SetActive(Model().IsFacebookLoggedIn);
    showUserId();
}

void SettingsView::showUserId() {
    const auto& user = FirebaseManager::Instance().UserId();
    UserIdTxt->Object().SetActive(user.has_value());
    if (user && !UserIdTxt->Value().ends_with(*user)) UserIdTxt->SetText("ID: " + *user);
}

void SettingsView::onSyncProgressPressed() {
    const GameModel& model = Model();
    if (!Utility::IsNetworkReachable()) return View().ShowNoConnectionMessage();
    if (!model.IsFacebookLoggedIn) return Broadcast(PopupEvents::SHOW_FBCONNECT_POPUP);

    // The cloud is read afresh, and the copy there decided on as a check would.
    if (FirebaseManager::Instance().SignedIn()) Broadcast(GameEvents::SYNC_CLOUD_SAVE);
}

void SettingsView::onLogoutPressed() {
    if (Model().IsFacebookLoggedIn) Broadcast(GameEvents::LOGOUT_FACEBOOK);
}
