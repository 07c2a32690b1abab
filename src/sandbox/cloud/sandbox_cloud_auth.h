/*
 * Declares a sign-in whose whole state is an optional user id, set by a credential that is
 * accepted and reset by a sign-out.
 */
#pragma once

#include "platform/services/cloud_services.h"
#include "sandbox/support/connection.h"

// Stands in for the cloud's authentication. A user's id is that of the social test account.
class SandboxCloudAuth : public CloudAuth {
public:
    explicit SandboxCloudAuth(const Surroundings& around) : Server(around), _later(around.Later) {}

    std::optional<std::string> CurrentUserId() const override { return _userId; }
    void SetStateChanged(std::function<void()> changed) override;
    Credential CredentialFromSocialToken(std::string_view accessToken) const override;
    void SignInWithCredential(const Credential& credential, CloudCallback answered) override;
    void SignOut() override;

    Connection Server;
    // Read when a call is answered, so it also cancels calls that are already under way.
    bool CancelsCalls = false;

private:
    CloudResult signIn(const Credential& credential);
    void announceChange() const;

    DelayedCalls& _later;
    std::optional<std::string> _userId;
    std::function<void()> _changed;
    // Only goes up, so that a sign-in under way notices any sign-out made after it.
    int _signOuts = 0;
};
