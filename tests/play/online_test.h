#pragma once

#include <fcntl.h>
#include <sys/file.h>

#include <string>

#include "core/events/game_events.h"
#include "core/save/game_state.h"
#include "core/save/game_state_manager.h"
#include "platform/files/file_descriptor.h"
#include "platform/files/files.h"
#include "platform/formats/json.h"
#include "play/game_test.h"
#include "sandbox/sandbox.h"
#include "services/cloud/cloud_controller.h"

// A player past the tutorial with two animals, not signed in yet, and an empty cloud.
class OnlineTest : public GameTest {
protected:
    void SetUp() override {
        Options.CloudDir = _cloud.Path();
        Start();
        _newGame = State();
        StartWith(SaveWith(2));
    }

    // A save of another device, with animals from `firstAnimal` on in so many slots. They have earned
    // nothing.
    GameState SaveWith(int slots, int firstAnimal = 0) const {
        GameState save = _newGame;
        save.DeviceID = "another device";
        save.LastTimeStamp = {};
        save.IsTutorialPassed = true;
        save.CurrentTutorilStep = static_cast<int>(TUTORIAL_STEPS.back());
        save.PlayerLevel = 10 * slots;
        save.HardValue = 100 * slots;
        save.MostSlotsUnlocked = save.NumMaxActiveSlots = slots;
        for (int id = 0; id < slots; ++id) {
            save.Slots[id].IsActive = true;
            save.Slots[id].NumUnits = 1;
            save.Slots[id].AnimalId = firstAnimal + id;
            save.Animals[firstAnimal + id].isActivated = true;
        }
        return save;
    }

    void StartWith(const GameState& save) {
        Kill();
        InstallSave(save);
        Start();
        DismissPopups();
    }

    // Returns once the first check of the cloud has been answered.
    void SignIn() {
        Sandbox().Social.Choice = PlayerChoice::Accept;
        Broadcast(GameEvents::LOGIN_FACEBOOK);
        Wait(2);
    }

    // Signed in with no copy in the cloud yet: the game's goes up, and its "Saved!" is closed.
    void SignInAndUpload() {
        SignIn();
        Tap("SyncCompletePopup/Submit");
    }

    void WaitForNextCheck() { Wait(CloudController::CLOUD_CHECK_DELAY); }

    std::string CloudPath(const std::string& user = "test-player") const {
        return _cloud.PathOf("saves/" + user + "-ANDROID.json");
    }

    // Written as another device would, in its turn: a write of the stand-in that is on its way, which looks
    // at the copy before it replaces it, never falls in between.
    void PutInCloud(const std::string& bytes) const {
        const std::string folder = _cloud.PathOf("saves");
        ASSERT_TRUE(CreateFolders(folder));
        const FileDescriptor turn(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(turn.IsOpen() && TEMP_FAILURE_RETRY(flock(turn.Number(), LOCK_EX)) == 0);
        ASSERT_TRUE(WriteFileAtomically(CloudPath(), bytes));
    }

    std::string CloudBytes() const { return ReadFile(CloudPath()).value_or("no copy"); }
    GameState CloudCopy() const { return GameStateManager::LoadFromJson(CloudBytes()); }

    // `side` is "Local" or "Cloud".
    void Choose(const std::string& side) {
        Tap("LocalOrCloudPopup/" + side + "/Choose");
        Tap("SyncConfirm" + side + "Popup/Submit");
    }

    // Takes the copy in the cloud and plays on from it.
    void TakeCloudCopy() {
        Choose("Cloud");
        Ready();
        DismissPopups();
    }

    void PressSyncProgress() {
        Tap("ShopButton");
        Tap("SettingsTab");
        Tap("SyncProgress");
    }

private:
    TemporaryFolder _cloud;
    GameState _newGame;
};
