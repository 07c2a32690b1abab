#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The social network: sign-in, the player's profile, and invitations to friends. In each result an empty
// `Error` means that nothing went wrong.
class SocialNetwork {
public:
    struct LoginResult {
        bool IsCancelled = false;
        std::string Error;
    };

    struct GraphResult {
        std::string Error;
        std::map<std::string, std::string> Fields;  // a field that the player has not shared is left out
    };

    struct FriendRequestResult {
        bool IsCancelled = false;
        std::string Error;
        std::vector<std::string> Recipients;
    };

    virtual ~SocialNetwork() = default;

    // Works offline too. A login from an earlier run counts from the moment this has completed.
    virtual void Initialize(std::function<void()> completed) = 0;
    virtual bool IsInitialized() const = 0;

    // Says that the game has come to the front.
    virtual void ActivateApp() = 0;

    // Asks the player, in the network's own dialog.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const LoginResult&)> answered) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;

    // Empty while logged out. It is a secret: never log it.
    virtual std::string AccessToken() const = 0;

    // A GET of a path such as "/me?fields=id,name,email".
    virtual void GraphRequest(std::string_view path, std::function<void(const GraphResult&)> answered) = 0;

    // Lets the player pick friends to send the message to, in the network's own dialog.
    virtual void RequestFriends(std::string_view message,
                                std::function<void(const FriendRequestResult&)> answered) = 0;
};
