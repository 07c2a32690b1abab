/*
 * Connects the social network's login to the game's events and model. Login and logout requests
 * arrive as events; a login, new or already present, is broadcast as FACEBOOK_LOGGED_IN, and this
 * class answers its own broadcast by asking for the player's profile. The profile is kept in the
 * members and copied to the model from there, since this object can exist before the model does.
 */
#include "services/sign_in/facebook_manager.h"

#include <utility>

#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/utility.h"
#include "platform/system/log.h"
#include "services/outside_services.h"
#include "services/sign_in/firebase_manager.h"

namespace {

SocialNetwork& Social() {
    return OutsideServices::Get().Social;
}

}  // namespace

std::string FacebookManager::AccessToken() {
    return Social().AccessToken();
}

void FacebookManager::OnStart() {
    Listen(GameEvents::LOGIN_FACEBOOK, [] { onLogin(); });
    Listen(GameEvents::LOGOUT_FACEBOOK, &FacebookManager::onLogout);
    Listen(GameEvents::FACEBOOK_LOGGED_IN, &FacebookManager::onSuccessfulLogin);
    // A profile that arrived before there was a model is copied over at this point.
    Listen(GameEvents::MODEL_DATA_LOADED, [this] { updateModel(); });
    // Comes after the listeners, because a network that is already initialized announces its login
    // at once, and that event would otherwise be missed.
    initFB();
    _wasNetworkReachable = Utility::IsNetworkReachable();
}

// Offline, the profile and the cloud's sign-in fail, and the login is otherwise only announced again when the
// game resumes.
void FacebookManager::OnUpdate(float /*deltaTime*/) {
    const bool isReachable = Utility::IsNetworkReachable();
    const bool isBack = isReachable && !std::exchange(_wasNetworkReachable, isReachable);
    if (isBack && Social().IsLoggedIn() && !FirebaseManager::Instance().SignedIn())
        Broadcast(GameEvents::FACEBOOK_LOGGED_IN);
}

void FacebookManager::OnPause(bool paused) {
    if (!paused) initFB();
}

void FacebookManager::initFB() {
    // The first call has to initialize and activates from the callback; later ones, such as at a
    // resume, activate directly.
    Social().IsInitialized() ? activate() : Social().Initialize(activate);
}

void FacebookManager::activate() {
    Social().ActivateApp();
    if (Social().IsLoggedIn()) Broadcast(GameEvents::FACEBOOK_LOGGED_IN);
}

void FacebookManager::onLogin() {
    if (!Social().IsLoggedIn())
        Social().LogInWithReadPermissions({"public_profile", "email"}, onLoginAnswered);
}

void FacebookManager::onLoginAnswered(const SocialNetwork::LoginResult& result) {
    if (result.IsCancelled) return Log::Info("User cancelled login");
    // An error does not count when the player is logged in all the same; the login is then
    // announced as usual.
    if (result.Error.empty() || Social().IsLoggedIn()) return Broadcast(GameEvents::FACEBOOK_LOGGED_IN);
    Log::Error("Error while logging to Facebook: {}", result.Error);
}

// The first update tells the model of the login at once; the name and the other details follow
// when the profile is answered.
void FacebookManager::onSuccessfulLogin() {
    updateModel();
    Social().GraphRequest("/me?fields=id,name,email",
                          _answers.Expect([this](const auto& result) { onProfileAnswered(result); }));
}

void FacebookManager::onProfileAnswered(SocialNetwork::GraphResult result) {
    // On failure the earlier details stay, and the model goes on showing them.
    if (!result.Error.empty()) return Log::Error("{}", result.Error);
    _userId = result.Fields["id"];
    _userName = result.Fields["name"];
    _userEmail = result.Fields["email"];
    updateModel();
}

void FacebookManager::onLogout() {
    Social().LogOut();
    // A profile still on its way must not be heard after this, or it would fill in the details of
    // the player who has just left.
    _answers.Drop();
    _userId = _userName = _userEmail = "";
    updateModel();
    Broadcast(GameEvents::FACEBOOK_LOGGED_OUT);
}

// There is no model yet while the preloader runs.
void FacebookManager::updateModel() const {
    if (!Game::Exists()) return;
    GameModel& model = GameModel::Model();
    model.IsFacebookLoggedIn = Social().IsLoggedIn();
    model.FacebookUserId = _userId;
    model.FacebookUserName = _userName;
    model.FacebookUserEmail = _userEmail;
}
