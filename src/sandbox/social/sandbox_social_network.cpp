/*
 * Plays a social network with one account whose login is loaded from and saved to the data folder.
 * A request first settles the player's choice, by dialog or by the preset one, and then goes
 * through the simulated server, so even a refusal is answered after the server's delay. Being
 * logged in means that the current profile has an id, and the token, the profile request and the
 * friend request all depend on that.
 */
#include "sandbox/social/sandbox_social_network.h"

#include <algorithm>
#include <utility>

#include "platform/formats/stored_record.h"
#include "sandbox/social/test_token.h"
#include "sandbox/support/delayed_calls.h"
#include "sandbox/support/dialogs.h"

namespace {

constexpr const char* NOT_LOGGED_IN_TEXT = "Nobody is logged in.";

std::vector<Dialogs::Friend> madeUpFriends() {
    return {{"friend-1", "Mia", "bunny"},    {"friend-2", "Leo", "fox"}, {"friend-3", "Nora", "panda"},
            {"friend-4", "Timo", "penguin"}, {"friend-5", "Ada", "owl"}, {"friend-6", "Sam", "puppy"}};
}

std::vector<std::string> everyFriendId() {
    std::vector<std::string> ids;
    for (const auto& person : madeUpFriends()) ids.push_back(person.Id);
    return ids;
}

}  // namespace

void SandboxSocialNetwork::Initialize(std::function<void()> completed) {
    _around.Later.NextFrame([this, completed = std::move(completed)] {
        // Only the first call reads the saved login. A later one just reports completion, since
        // loading again could put an older record over the current login.
        if (!std::exchange(_isInitialized, true)) _current = LoadRecord<Profile>(_around.Data, FILE_NAME);
        completed();
    });
}

void SandboxSocialNetwork::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                    std::function<void(const LoginResult&)> answered) {
    const bool sharesEmail = std::ranges::find(permissions, "email") != permissions.end();
    const auto decided = [this, sharesEmail, answered = std::move(answered)](bool confirmed) {
        Server.Call([=, this](bool reached) {
            // A refusal counts as cancelled whether or not the server is reached, and logIn is not
            // called for it.
            answered(confirmed ? logIn(reached, sharesEmail) : LoginResult{.IsCancelled = true});
        });
    };
    if (Choice != PlayerChoice::Ask) return decided(Choice == PlayerChoice::Accept);
    _around.Dialogs.ShowSignIn(Account.Name, decided);
}

void SandboxSocialNetwork::LogOut() {
    _current = {};
    _around.Data.Remove(FILE_NAME);
}

std::string SandboxSocialNetwork::AccessToken() const {
    return IsLoggedIn() ? std::string(TEST_TOKEN_PREFIX) + _current.Id : "";
}

// The answer is about whoever asked, even if they have logged out by the time it arrives.
void SandboxSocialNetwork::GraphRequest(std::string_view path,
                                        std::function<void(const GraphResult&)> answered) {
    Server.Call([result = readProfile(path), answered = std::move(answered)](bool reached) {
        answered(reached ? result : GraphResult{.Error = Connection::FAILURE_TEXT});
    });
}

void SandboxSocialNetwork::RequestFriends(std::string_view message,
                                          std::function<void(const FriendRequestResult&)> answered) {
    const auto picked = [this, answered = std::move(answered)](std::vector<std::string> ids) {
        Server.Call([=, this](bool reached) {
            // The login is checked again on arrival, as the player may have logged out meanwhile.
            // It comes before the test for an empty list because a request made while logged out
            // also arrives with no ids, and would otherwise pass for a cancelled one.
            if (!IsLoggedIn()) return answered({.Error = NOT_LOGGED_IN_TEXT});
            if (ids.empty()) return answered({.IsCancelled = true});
            if (!reached) return answered({.Error = Connection::FAILURE_TEXT});
            answered({.Recipients = ids});
        });
    };
    if (!IsLoggedIn() || Choice == PlayerChoice::Cancel) return picked({});
    if (Choice == PlayerChoice::Accept) return picked(everyFriendId());
    _around.Dialogs.ShowFriendPicker(std::string(message), madeUpFriends(), picked);
}

SocialNetwork::LoginResult SandboxSocialNetwork::logIn(bool reached, bool sharesEmail) {
    // Before initialisation a login is refused, because the first Initialize replaces the current
    // profile with the saved one.
    if (!_isInitialized) return {.Error = "The social network has not been initialised."};
    if (!reached) return {.Error = Connection::FAILURE_TEXT};
    _current = Account;
    // The email is cleared in the copy only, so Account keeps it for a later login that does ask
    // for it. readProfile then leaves the field out.
    if (!sharesEmail) _current.Email.clear();
    QueueRecord(_around.Data, FILE_NAME, _current);
    return {};
}

SocialNetwork::GraphResult SandboxSocialNetwork::readProfile(std::string_view path) const {
    if (!IsLoggedIn()) return {.Error = NOT_LOGGED_IN_TEXT};
    // "/me" and "/me?fields=name" pass, while "/menu" does not. What follows the question mark is
    // ignored, so the fields are the same for both.
    if (path != "/me" && !path.starts_with("/me?")) return {.Error = "There is nothing at that path."};
    GraphResult result{.Fields = {{"id", _current.Id}, {"name", _current.Name}}};
    if (!_current.Email.empty()) result.Fields["email"] = _current.Email;
    return result;
}
