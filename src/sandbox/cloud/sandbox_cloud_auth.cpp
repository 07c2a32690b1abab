/*
 * Signs a user in with a credential that wraps a social token, and takes the user's id from that
 * token. The outcome is settled when the connection answers, not when the call is made, so a
 * cancellation or a sign-out in between still counts.
 */
#include "sandbox/cloud/sandbox_cloud_auth.h"

#include <utility>

#include "sandbox/social/test_token.h"
#include "sandbox/support/delayed_calls.h"

void SandboxCloudAuth::SetStateChanged(std::function<void()> changed) {
    _changed = std::move(changed);
}

CloudAuth::Credential SandboxCloudAuth::CredentialFromSocialToken(std::string_view accessToken) const {
    return {std::string(accessToken)};
}

void SandboxCloudAuth::SignInWithCredential(const Credential& credential, CloudCallback answered) {
    // If the count was 2 at the call and is 3 at the answer, somebody signed out meanwhile, and
    // the late answer must not sign the user in again.
    Server.Call([this, credential, signOutsBefore = _signOuts, answered = std::move(answered)](bool reached) {
        if (CancelsCalls || _signOuts != signOutsBefore)
            return answered({CloudStatus::Cancelled, "Cancelled."});
        if (!reached) return answered({CloudStatus::Failed, Connection::FAILURE_TEXT});
        answered(signIn(credential));
    });
}

void SandboxCloudAuth::SignOut() {
    ++_signOuts;
    _userId.reset();
    // The id is gone at once, but the listener hears of it a frame later, outside the caller's own
    // call.
    _later.NextFrame([this] { announceChange(); });
}

CloudResult SandboxCloudAuth::signIn(const Credential& credential) {
    // The prefix alone would give an empty id, so it is refused too.
    if (!credential.Token.starts_with(TEST_TOKEN_PREFIX) || credential.Token == TEST_TOKEN_PREFIX)
        return {CloudStatus::Failed, "The credential is not valid."};
    _userId = credential.Token.substr(TEST_TOKEN_PREFIX.size());
    announceChange();
    return {};
}

void SandboxCloudAuth::announceChange() const {
    if (_changed) _changed();
}
