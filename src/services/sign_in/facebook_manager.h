#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/services/social_network.h"
#include "services/pending_answers.h"

// Fronts the social network: logs the player in and out, and keeps the model told who is logged in. A login
// that is already there is announced at the start and at every resume. It survives scenes.
class FacebookManager : public Singleton<FacebookManager> {
public:
    // A secret: never log it.
    static std::string AccessToken();

protected:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnPause(bool paused) override;

private:
    static void initFB();
    static void activate();
    static void onLogin();
    static void onLoginAnswered(const SocialNetwork::LoginResult& result);
    void onSuccessfulLogin();
    void onProfileAnswered(SocialNetwork::GraphResult result);
    void onLogout();
    void updateModel() const;

    std::string _userId;
    std::string _userName;
    std::string _userEmail;  // empty when the player does not share it
    PendingAnswers _answers;
    bool _wasNetworkReachable = false;
};
