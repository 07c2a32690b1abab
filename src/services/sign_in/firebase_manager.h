#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "services/pending_answers.h"

// Fronts the player's cloud account, which follows the social login in and out, and knows where that account
// keeps its save. It survives scenes.
class FirebaseManager : public Singleton<FirebaseManager> {
public:
    bool SignedIn() const { return _user.has_value(); }
    const std::optional<std::string>& UserId() const { return _user; }

    // The location of the cloud save. Empty while signed out, and for a user id that is no plain file name.
    const std::string& StorageRef() const { return _storageRef; }

protected:
    void OnStart() override;

private:
    void AuthStateChanged();
    void onSignedIn(const std::string& userId);
    void onSignedOut();
    static void signIn();
    void signOut();

    std::optional<std::string> _user;
    std::string _storageRef;
    PendingAnswers _stateChanges;
};
