#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// How a cloud call ended. Only `NotFound` says that there is no such object: after `Cancelled` or `Failed`
// nothing is known about it. `TooLarge` is a read of an object beyond the size asked for, and `Superseded`
// a write refused because the object is no longer the revision that the writer expected.
enum class CloudStatus { Ok, NotFound, Cancelled, Failed, TooLarge, Superseded };

struct CloudResult {
    bool Succeeded() const { return Status == CloudStatus::Ok; }

    CloudStatus Status = CloudStatus::Ok;
    std::string Error;     // free of identifiers, so it may be logged
    std::string Value;     // the address or the bytes that were asked for
    std::string Revision;  // of the object as the call found or left it, when it is known to exist
};

using CloudCallback = std::function<void(const CloudResult&)>;

// The player's cloud account, which derives from a login to the social network. Every run starts signed out.
class CloudAuth {
public:
    struct Credential {
        std::string Token;
    };

    virtual ~CloudAuth() = default;

    virtual std::optional<std::string> CurrentUserId() const = 0;

    // Hears that the current user may have changed. Replaces the listener before it.
    virtual void SetStateChanged(std::function<void()> changed) = 0;

    virtual Credential CredentialFromSocialToken(std::string_view accessToken) const = 0;

    // On success the state changes first and the answer follows.
    virtual void SignInWithCredential(const Credential& credential, CloudCallback answered) = 0;

    // There is no current user from this call on, and a sign-in still under way is cancelled.
    virtual void SignOut() = 0;
};

// Files in the cloud, for a signed-in user. A location is names joined by "/", such as "saves/u1.json",
// and may start with a scheme such as "cloud://". One that would lead outside the storage fails.
class CloudStorage {
public:
    virtual ~CloudStorage() = default;

    // The cheap way to learn whether an object exists.
    virtual void GetDownloadAddress(std::string_view location, CloudCallback answered) = 0;

    // An object of more than `maxSize` bytes is `TooLarge`, with its revision but no bytes.
    virtual void GetBytes(std::string_view location, std::size_t maxSize, CloudCallback answered) = 0;

    // The revision that a write expects of an object that is not there.
    static constexpr std::string_view NO_OBJECT = "";

    // Replaces the object whole or not at all, and only while it is the revision `expected`: otherwise the
    // answer is `Superseded`, with the revision that the object has now. Success answers the new revision.
    virtual void PutBytes(std::string_view location, std::string bytes, std::string_view expected,
                          CloudCallback answered) = 0;
};
