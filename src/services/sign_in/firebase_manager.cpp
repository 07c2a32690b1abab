#include "services/sign_in/firebase_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "core/config/game_config.h"
#include "core/events/game_events.h"
#include "platform/services/cloud_services.h"
#include "platform/services/social_network.h"
#include "platform/system/log.h"
#include "services/outside_services.h"
#include "services/sign_in/facebook_manager.h"

namespace {

constexpr std::string_view SAVE_FILE_EXTENSTION = ".json";

CloudAuth& Auth() {
    return OutsideServices::Get().CloudAuth;
}

// The id comes from outside, and must not lead out of the saves folder.
bool IsPlainUserId(std::string_view id) {
    const auto isPlain = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '-' || letter == '_';
    };
    return !id.empty() && std::ranges::all_of(id, isPlain);
}

std::string SaveLocationOf(std::string_view userId) {
    const std::string& folder = OutsideServices::Accounts().CloudSavesFolder;
    return fmt::format("{}{}{}-{}{}", folder, folder.ends_with('/') ? "" : "/", userId, GameConfig::PLATFORM,
                       SAVE_FILE_EXTENSTION);
}

void LogSignInOutcome(const CloudResult& result) {
    if (result.Succeeded()) return Log::Info("SignInWithCredentialAsync succeeded.");
    if (result.Status == CloudStatus::Cancelled) return Log::Error("SignInWithCredentialAsync was canceled.");
    Log::Error("SignInWithCredentialAsync encountered an error: {}", result.Error);
}

}  // namespace

void FirebaseManager::OnStart() {
    Auth().SetStateChanged(_stateChanges.Expect([this] { AuthStateChanged(); }));
    AuthStateChanged();
    Listen(GameEvents::FACEBOOK_LOGGED_IN, [] { signIn(); });
    Listen(GameEvents::FACEBOOK_LOGGED_OUT, &FirebaseManager::signOut);
}

// One user who takes another's place is a sign-out first, so that nothing of the earlier one is kept.
void FirebaseManager::AuthStateChanged() {
    const std::optional<std::string> current = Auth().CurrentUserId();
    if (current == _user) return;
    if (_user) onSignedOut();
    if (current) onSignedIn(*current);
}

void FirebaseManager::onSignedIn(const std::string& userId) {
    _user = userId;
    if (IsPlainUserId(userId)) {
        _storageRef = SaveLocationOf(userId);
    } else {
        Log::Error("The cloud user's id cannot name a save file.");
    }
    Log::Info("Signed in to the cloud");
    Broadcast(GameEvents::FIREBASE_SIGNED_IN);
}

void FirebaseManager::onSignedOut() {
    _user.reset();
    _storageRef.clear();
    Log::Info("Signed out of the cloud");
    Broadcast(GameEvents::FIREBASE_SIGNED_OUT);
}

void FirebaseManager::signIn() {
    if (!OutsideServices::Get().Social.IsLoggedIn()) return;
    Auth().SignInWithCredential(Auth().CredentialFromSocialToken(FacebookManager::AccessToken()),
                                LogSignInOutcome);
}

// The service only says so in a later frame, and an answer for the old account could slip in before that.
void FirebaseManager::signOut() {
    Auth().SignOut();
    AuthStateChanged();
}
