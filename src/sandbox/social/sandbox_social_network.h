#pragma once

#include "platform/formats/record.h"
#include "platform/services/social_network.h"
#include "sandbox/support/connection.h"
#include "sandbox/support/player_choice.h"

// Stands in for the social network, with one local test account and a few made-up friends. The login is
// kept in the data folder.
class SandboxSocialNetwork : public SocialNetwork {
public:
    static constexpr std::string_view FILE_NAME = "test_account.json";

    struct Profile {
        std::string Id;
        std::string Name;
        std::string Email;  // empty when it is not shared

        RECORD_FIELDS("Profile", Id, Name, Email)
    };

    explicit SandboxSocialNetwork(const Surroundings& around) : Server(around), _around(around) {}

    void Initialize(std::function<void()> completed) override;
    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override { ++TimesActivated; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> answered) override;
    void LogOut() override;
    bool IsLoggedIn() const override { return !_current.Id.empty(); }
    std::string AccessToken() const override;
    void GraphRequest(std::string_view path, std::function<void(const GraphResult&)> answered) override;
    void RequestFriends(std::string_view message,
                        std::function<void(const FriendRequestResult&)> answered) override;

    Connection Server;

    // For the login and for invitations, where accepting invites every friend.
    PlayerChoice Choice = PlayerChoice::Ask;

    // Who the next login is. It is the same on every device unless a test changes it.
    Profile Account{"test-player", "Robin Tester", "robin@example.invalid"};

    int TimesActivated = 0;

private:
    LoginResult logIn(bool reached, bool sharesEmail);
    GraphResult readProfile(std::string_view path) const;

    Surroundings _around;
    bool _isInitialized = false;
    Profile _current;
};
