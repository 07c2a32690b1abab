/*
 * Checks login, sign-in and cloud storage on sandbox devices without an engine. Requests are
 * answered later, so AccountDevice starts one with Keep as its callback, runs the device and hands
 * back the answer. The order is fixed: a social login gives the token, the token signs in to the
 * cloud, and only then do reads and writes succeed. Devices built on the same folder stand for
 * later runs, and devices that share a cloud folder stand for one player's several machines.
 */
#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "platform/files/temporary_folder.h"
#include "sandbox/sandbox_device.h"
#include "support/held_sync.h"

namespace {

// A device whose calls to the social network and the cloud are run to their answers.
struct AccountDevice : SandboxDevice {
    AccountDevice(const std::string& dataFolder, const std::string& cloudFolder = {})
        : SandboxDevice(dataFolder, cloudFolder) {
        Box.Social.Initialize([] {});
        Run();
    }

    SocialNetwork::LoginResult LogIn(bool confirms = true) {
        std::optional<SocialNetwork::LoginResult> result;
        Box.Social.LogInWithReadPermissions({"public_profile"}, [&](const auto& answer) { result = answer; });
        // The sign-in dialog must already be open when the call above returns, since Answer takes
        // the oldest open one and throws if there is none.
        Dialogs.Answer(confirms);
        Run();
        return result.value();
    }

    CloudCallback Keep() {
        // The last answer is dropped first, so that Answer cannot return it for the new request.
        _answer.reset();
        return [this](const CloudResult& result) { _answer = result; };
    }

    CloudResult Answer() {
        // Callers may count on never being called back before their own call has returned. If no
        // answer comes during the run either, value() throws and the test fails.
        EXPECT_FALSE(_answer) << "answered from inside the call";
        Run();
        return _answer.value();
    }

    void BeginSignIn() {
        Box.CloudAuth.SignInWithCredential(Box.CloudAuth.CredentialFromSocialToken(Box.Social.AccessToken()),
                                           Keep());
    }

    void SignIn() {
        LogIn();
        BeginSignIn();
        EXPECT_TRUE(Answer().Succeeded());
    }

    CloudStatus LookUp(std::string_view location) {
        Box.CloudStorage.GetDownloadAddress(location, Keep());
        return Answer().Status;
    }

    CloudResult Get(std::string_view location, std::size_t maxSize) {
        Box.CloudStorage.GetBytes(location, maxSize, Keep());
        return Answer();
    }

    CloudStatus Put(std::string_view location, std::string bytes,
                    std::string_view expected = CloudStorage::NO_OBJECT) {
        Box.CloudStorage.PutBytes(location, std::move(bytes), expected, Keep());
        return Answer().Status;
    }

private:
    std::optional<CloudResult> _answer;
};

TEST(SandboxSocial, OnlyAConfirmedLoginCountsAndItLastsUntilTheLogout) {
    const TemporaryFolder folder;
    // Held in an optional so that emplace can end one run and begin the next on the same folder.
    std::optional<AccountDevice> device(std::in_place, folder.Path());
    EXPECT_TRUE(device->LogIn(false).IsCancelled);
    device->Box.Social.Server.IsFailing = true;
    EXPECT_NE(device->LogIn().Error, "");
    EXPECT_FALSE(device->Box.Social.IsLoggedIn());

    // The fresh run also has a server that works again, as the failure was set on the old object.
    device.emplace(folder.Path());
    EXPECT_EQ(device->LogIn().Error, "");
    device.emplace(folder.Path());
    SocialNetwork::GraphResult profile;
    device->Box.Social.GraphRequest("/me?fields=id,name,email",
                                    [&](const auto& answer) { profile = answer; });
    device->Run();
    EXPECT_EQ(profile.Fields["id"], device->Box.Social.Account.Id);
    // The login asked for public_profile alone, so the email is left out although the request
    // names it.
    EXPECT_FALSE(profile.Fields.contains("email"));

    device->Box.Social.LogOut();
    device.emplace(folder.Path());
    EXPECT_FALSE(device->Box.Social.IsLoggedIn());
}

TEST(SandboxCloud, SigningInNeedsALoginAndYieldsToASignOut) {
    const TemporaryFolder folder;
    AccountDevice device(folder.Path());
    device.BeginSignIn();
    EXPECT_EQ(device.Answer().Status, CloudStatus::Failed);

    device.LogIn();
    device.BeginSignIn();
    // The sign-out comes while the sign-in is still under way. The late answer must report the
    // cancellation and must not bring a user back.
    device.Box.CloudAuth.SignOut();
    EXPECT_EQ(device.Answer().Status, CloudStatus::Cancelled);
    EXPECT_FALSE(device.Box.CloudAuth.CurrentUserId());
    EXPECT_EQ(device.Put("saves/a.json", "text"), CloudStatus::Failed);
}

// Two devices of one player, signed in to one cloud.
struct PhoneAndTablet : testing::Test {
    PhoneAndTablet() {
        phone.SignIn();
        tablet.SignIn();
    }

    // Declared before the devices, because their paths come from it and it must outlive them.
    const TemporaryFolder folder;
    AccountDevice phone{folder.PathOf("phone"), folder.PathOf("cloud")};
    AccountDevice tablet{folder.PathOf("tablet"), folder.PathOf("cloud")};
};

TEST_F(PhoneAndTablet, ShareTheirFiles) {
    EXPECT_EQ(phone.Box.CloudAuth.CurrentUserId(), tablet.Box.CloudAuth.CurrentUserId());

    EXPECT_EQ(phone.Put("cloud://pets/saves/a.json", "12345"), CloudStatus::Ok);
    EXPECT_EQ(tablet.LookUp("cloud://pets/saves/a.json"), CloudStatus::Ok);
    // The size limit is inclusive: five bytes fit into 5 and are too large for 4.
    EXPECT_EQ(tablet.Get("cloud://pets/saves/a.json", 5).Value, "12345");
    EXPECT_EQ(tablet.Get("cloud://pets/saves/a.json", 4).Status, CloudStatus::TooLarge);
}

// Each write makes a new revision, and one that expects another leaves the object as it is.
TEST_F(PhoneAndTablet, AWriteReplacesOnlyTheRevisionThatItExpects) {
    const std::string location = "saves/a.json";
    ASSERT_EQ(phone.Put(location, "first"), CloudStatus::Ok);
    EXPECT_EQ(tablet.Put(location, "second"), CloudStatus::Superseded) << "expected no object";

    const CloudResult first = tablet.Get(location, 100);
    const CloudResult tooLarge = tablet.Get(location, 2);
    // The refusal still carries the revision, so an object too large to read can nevertheless be
    // replaced.
    EXPECT_EQ(tooLarge.Revision, first.Revision);
    ASSERT_EQ(tablet.Put(location, "second", first.Revision), CloudStatus::Ok);
    const CloudResult second = phone.Get(location, 100);
    EXPECT_NE(second.Revision, first.Revision);

    // The phone still names the revision that the tablet has replaced, so its write must not undo
    // the tablet's.
    EXPECT_EQ(phone.Put(location, "third", first.Revision), CloudStatus::Superseded);
    EXPECT_EQ(phone.Get(location, 100).Value, "second");
    phone.Machine.SetNetworkReachable(false);
    // This time the expected revision is right, and only the missing network makes the write fail.
    EXPECT_EQ(phone.Put(location, "third", second.Revision), CloudStatus::Failed);
    EXPECT_EQ(tablet.Get(location, 100).Value, "second");
}

// The server's disk is slow: its answer waits for the write, and no frame waits with it.
TEST_F(PhoneAndTablet, AWriteIsAnsweredOnTheFirstFrameAfterItIsOnTheServersDisk) {
    std::optional<CloudResult> answer;
    {
        HeldSync held;
        phone.Box.CloudStorage.PutBytes("saves/a.json", "first", CloudStorage::NO_OBJECT,
                                        [&answer](const CloudResult& result) { answer = result; });
        ASSERT_TRUE(held.Reached(1));
        // Steps the delayed calls directly, because Run would first wait for the writer, which
        // cannot finish while the sync is held.
        for (int frame = 0; frame < 20; ++frame) phone.Later.Step(Connection::USUAL_DELAY);
        EXPECT_FALSE(answer) << "answered before the write was done";
        held.Release();
        phone.Data.Writer().Wait();
    }
    // Steps of zero length: once the write is done the answer takes frames, but no further delay.
    phone.Later.Step(0);
    phone.Later.Step(0);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Status, CloudStatus::Ok);
    EXPECT_EQ(tablet.Get("saves/a.json", 100).Value, "first");
}

TEST(SandboxCloud, OnlyAnAbsentObjectIsNotFound) {
    const TemporaryFolder folder;
    AccountDevice device(folder.Path());
    device.SignIn();
    EXPECT_EQ(device.LookUp("saves/a.json"), CloudStatus::NotFound);

    device.Machine.SetNetworkReachable(false);
    EXPECT_EQ(device.LookUp("saves/a.json"), CloudStatus::Failed);

    device.Machine.SetNetworkReachable(true);
    // With a file in the folder's place the lookup cannot tell whether the object exists, so it
    // must answer Failed. NotFound would claim that there is no save.
    device.Data.Write("cloud", "a file where the folder should be");
    EXPECT_EQ(device.LookUp("saves/a.json"), CloudStatus::Failed);
}

TEST(SandboxCloud, NoLocationLeadsOutsideTheFolder) {
    const TemporaryFolder folder;
    AccountDevice device(folder.PathOf("data"), folder.PathOf("cloud"));
    device.SignIn();
    // Covers steps upwards at the start, in the middle and behind the scheme, a missing file name,
    // an empty location, an absolute path and a zero byte. The length of 5 keeps that byte and
    // what follows; without it the string would end after the two dots.
    const std::string locations[] = {
        "../escaped", "saves/../../escaped",    "cloud://../escaped",    "saves/",
        "",           folder.PathOf("escaped"), std::string("..\0/a", 5)};
    for (const auto& location : locations)
        EXPECT_EQ(device.Put(location, "text"), CloudStatus::Failed) << location;
    // The absolute path names this very file, and one step up from the cloud folder leads to it as
    // well.
    EXPECT_FALSE(FileExists(folder.PathOf("escaped")));
}

}  // namespace
