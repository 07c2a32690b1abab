#include "services/cloud/cloud_controller.h"

#include <utility>

#include "core/config/game_config.h"
#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/save/game_state.h"
#include "core/save/game_state_manager.h"
#include "core/save/game_state_repair.h"
#include "core/utility.h"
#include "engine/engine.h"
#include "platform/formats/format_error.h"
#include "platform/system/device.h"
#include "platform/system/log.h"
#include "services/outside_services.h"
#include "services/sign_in/firebase_manager.h"
#include "shell/main_view/game_view.h"

namespace {

constexpr double CLOUD_IDLE_DELAY = 0.5;

CloudStorage& Storage() {
    return OutsideServices::Get().CloudStorage;
}

const std::string& SaveLocation() {
    return FirebaseManager::Instance().StorageRef();
}

bool IsCloudReachable(const GameModel& model) {
    return Utility::IsNetworkReachable() && model.IsFacebookLoggedIn &&
           FirebaseManager::Instance().SignedIn() && !SaveLocation().empty();
}

// Judged as the game would have it once taken: a copy's odd values are repaired as the local ones were.
bool IsAheadOf(const GameModel& model, const GameState& copy) {
    GameState repaired = copy;
    UpgradeGameState(repaired);
    RepairGameState(repaired, model);
    return repaired.TotalTimePlayed > model.TotalTimePlayed;
}

void LogUploadOutcome(const CloudResult& result) {
    if (result.Succeeded()) return Log::Info("Save file was successfully uploaded to cloud");
    if (result.Status == CloudStatus::Superseded)
        return Log::Info("The cloud copy has changed since this device looked at it.");
    Log::Error("Uploading the save failed: {}", result.Error);
}

}  // namespace

void CloudController::OnStart() {
    Listen(GameEvents::FIREBASE_SIGNED_IN, &CloudController::onSignedIn);
    Listen(GameEvents::FIREBASE_SIGNED_OUT, &CloudController::onSignedOut);
    Listen(GameEvents::SAVE_TO_CLOUD, &CloudController::saveToCloudVerbose);
    Listen(GameEvents::LOAD_FROM_CLOUD, &CloudController::onLoadFromCloud);
    Listen(GameEvents::SYNC_CLOUD_SAVE, &CloudController::onSyncPressed);
    Listen(GameEvents::REPLACE_CLOUD_SAVE, [] { View().ShowSyncConfirmLocalPopup(); });
    Listen(GameEvents::GAME_SAVED, &CloudController::onGameSaved);
    Listen(GameEvents::LOGIN_FACEBOOK, [this] { _isSignInPressed = true; });
    _line.Load();

    // The model starts after this controller, so this hears of its first load.
    Listen(GameEvents::LOADED_WITHOUT_MAIN_SAVE, [this] { _line.Disown(); });

    // A login from an earlier run signs in while the preloader is still showing.
    if (FirebaseManager::Instance().SignedIn()) onSignedIn();
}

void CloudController::OnPause(bool paused) {
    if (paused) uploadOnLeaving();
}

void CloudController::onSignedIn() {
    StopAllRoutines();
    StartRoutine(checkCloud());
}

// Nothing that was seen of one account may decide for the next. Which copy this device holds is kept with
// the copy's location, so it speaks for that account alone.
void CloudController::onSignedOut() {
    StopAllRoutines();
    dropAnswers();
    hideUploadProgress();
    endSyncPress();
    _fileExists = false;
    _isUnreadableTold = false;
    _seen.reset();
    Model().CloudGameState.reset();
}

// The copy that the game is rebuilt from becomes the one that this device holds, once the game that it
// made is on the disk: a line that outlived a failed save would let the old game replace the copy.
void CloudController::onLoadFromCloud() {
    const auto& copy = Model().CloudGameState;
    if (!copy || copy->SaveVersion > GameConfig::SAVE_VERSION) return;
    if (_seen && _seen->State == copy) _takenOver = {SaveLocation(), _seen->Fingerprint};
    if (!FirebaseManager::Instance().SignedIn()) return;
    StopAllRoutines();
    StartRoutine(checkCloud(true));
}

// Files reach the disk in the order they were handed over, so the line follows the save of the game that was
// taken over.
void CloudController::onGameSaved() {
    if (!_takenOver) return;
    _line.Hold(_takenOver->first, _takenOver->second);
    _takenOver.reset();
}

// The settings panel's button: the player is told of the outcome, whatever it is.
void CloudController::onSyncPressed() {
    if (SaveLocation().empty()) return View().ShowSWWMessage();
    if (!_isSyncPressed) View().ShowHoldOnMessage();
    _isSyncPressed = true;
    if (!_isCheckingCloud && !_isSending) lookAtCopy();
}

void CloudController::endSyncPress() {
    if (std::exchange(_isSyncPressed, false)) View().HideHoldOnMessage();
}

void CloudController::dropAnswers() {
    _answers.Drop();
    _isCheckingCloud = _isSending = false;
}

CloudCallback CloudController::answeredBy(void (CloudController::*handler)(const CloudResult&)) {
    return _answers.Expect([this, handler](const CloudResult& result) { (this->*handler)(result); });
}

// The popups that greet a starting game would sweep a question away, so a check waits for the start to end.
// After a take-over that start has yet to begin.
Routine CloudController::checkCloud(bool isAfterTakeOver) {
    if (isAfterTakeOver) co_await NextFrame();
    while (true) {
        while (SaveLocation().empty() || !Model().IsInitialized) co_await Seconds(CLOUD_IDLE_DELAY);
        if (Utility::IsNetworkReachable() && Model().IsFacebookLoggedIn) lookAtCopy();
        co_await Seconds(CLOUD_CHECK_DELAY);
    }
}

void CloudController::lookAtCopy() {
    if (_isCheckingCloud || _isSending) return;
    Log::Info("Checking cloud save");
    if (_fileExists) return downloadSave();
    _isCheckingCloud = true;
    Storage().GetDownloadAddress(SaveLocation(), answeredBy(&CloudController::onLookedUp));
}

// Only "not found" says that there is no copy. After any other failure an upload could destroy one. The
// player watches the first upload only after signing in or pressing sync: a copy that is gone by the time of
// a later check is put back without a word.
void CloudController::onLookedUp(const CloudResult& result) {
    _isCheckingCloud = false;
    const bool isWatched = std::exchange(_isSignInPressed, false) || _isSyncPressed;
    if (result.Status == CloudStatus::NotFound) {
        Log::Info("No save file in the cloud was found. Uploading new save.");
        _seen = Copy{.Revision = std::string(CloudStorage::NO_OBJECT)};
        endSyncPress();
        return isWatched ? saveToCloudVerbose() : saveToCloudSilent();
    }
    if (!result.Succeeded()) {
        Log::Error("Looking for the cloud save failed: {}", result.Error);
        if (_isSyncPressed) View().ShowSWWMessage();
        return endSyncPress();
    }
    _fileExists = true;
    Log::Info("Cloud save exists");
    downloadSave();
}

void CloudController::downloadSave() {
    _isCheckingCloud = true;
    Storage().GetBytes(SaveLocation(), MAX_ALLOWED_SIZE, answeredBy(&CloudController::onDownloaded));
}

void CloudController::onDownloaded(const CloudResult& result) {
    _isCheckingCloud = false;
    if (result.Status == CloudStatus::TooLarge) {
        Log::Error("Downloading the cloud save failed: {}", result.Error);
        _seen = Copy{.Revision = result.Revision};
        return onUnreadable();
    }
    if (result.Status == CloudStatus::NotFound) {  // another device took its account's copy away
        _fileExists = false;
        return lookAtCopy();
    }
    if (!result.Succeeded()) {
        Log::Error("Downloading the cloud save failed: {}", result.Error);
        if (_isSyncPressed) View().ShowSWWMessage();
        return endSyncPress();
    }
    Log::Info("Finished downloading!");
    onDownloadComplete(result.Value, result.Revision);
}

// The copy is judged by itself alone: one that cannot be read is never mistaken for an earlier one.
void CloudController::onDownloadComplete(const std::string& bytes, const std::string& revision) {
    Copy copy{.Revision = revision, .Fingerprint = CloudLine::Fingerprint(bytes)};
    try {
        copy.State = std::make_shared<GameState>(GameStateManager::LoadFromJson(bytes));
    } catch (const FormatError& error) {
        Log::Error("Loading game state from the cloud failed! {}", error.what());
    }
    _seen = copy;
    if (!copy.State) return onUnreadable();

    Model().CloudGameState = copy.State;
    if (holdsLine(copy) && !IsAheadOf(Model(), *copy.State)) {
        Log::Info("The local version has more progress then in the cloud.");
        _line.Hold(SaveLocation(), copy.Fingerprint);
        if (!_isSyncPressed) return saveToCloudSilent();
        endSyncPress();
        return saveToCloudVerbose();
    }
    Log::Info("The cloud copy has more progress or comes from another device.");
    endSyncPress();
    Broadcast(GameEvents::RESOLVE_CLOUD_SAVE_CONFLICT);
}

// Nothing replaces it but the player, who hears of it once a session, and whenever pressing sync.
void CloudController::onUnreadable() {
    Model().CloudGameState.reset();
    if (!_isSyncPressed && _isUnreadableTold) return;
    _isUnreadableTold = true;
    endSyncPress();
    View().ShowCloudSaveUnreadablePopup();
}

// A device that has kept no line yet goes by the name that the copy gives of its device, unless its game no
// longer follows from its copies.
bool CloudController::holdsLine(const Copy& copy) const {
    if (_line.IsKnown(SaveLocation())) return _line.Holds(SaveLocation(), copy.Fingerprint);
    if (_line.IsDisowned()) return false;
    return copy.State && copy.State->DeviceID == Engine::Get().Host().Device.Identifier();
}

// What was played since the last check goes to the cloud before another device may take the copy over.
// The write leaves at once; its answer may come after the pause, or never.
void CloudController::uploadOnLeaving() {
    if (!Model().IsInitialized || Model().IsPaused || _isSending || !IsCloudReachable(Model())) return;
    if (!_seen || !_seen->State || !holdsLine(*_seen) || IsAheadOf(Model(), *_seen->State)) return;
    dropAnswers();  // a download under way would bring the copy that is being replaced
    upload(answeredBy(&CloudController::onUploadedSilently), true);
}

// Replaces the copy that was seen last, and no other. The cloud gets what is saved here, so that it never
// holds play that a kill could take from this device.
void CloudController::upload(CloudCallback answered, bool isSaved) {
    if (!isSaved) Broadcast(GameEvents::SAVE_GAME);
    _uploading = GameStateManager::SaveToJson(Model());
    _line.Send(SaveLocation(), CloudLine::Fingerprint(_uploading));
    _isSending = true;
    Storage().PutBytes(SaveLocation(), _uploading, _seen->Revision, std::move(answered));
}

void CloudController::saveToCloudSilent() {
    upload(answeredBy(&CloudController::onUploadedSilently));
}

// A press of sync that came while the upload was on its way reads the cloud once it has answered.
void CloudController::onUploadedSilently(const CloudResult& result) {
    LogUploadOutcome(result);
    tookUpload(result);
    if (_isSyncPressed) lookAtCopy();
}

// The question and the settings panel judge by what the cloud holds now. A copy that another device wrote
// meanwhile is read, and asked about.
bool CloudController::tookUpload(const CloudResult& result) {
    _isSending = false;
    const std::string text = std::exchange(_uploading, {});
    if (result.Status == CloudStatus::Superseded) {
        _seen.reset();
        _fileExists = true;
        downloadSave();
        return false;
    }
    if (!result.Succeeded()) return false;
    auto state = std::make_shared<const GameState>(GameStateManager::LoadFromJson(text));
    _seen = Copy{result.Revision, CloudLine::Fingerprint(text), state};
    _fileExists = true;
    _line.Hold(SaveLocation(), _seen->Fingerprint);
    Model().CloudGameState = std::move(state);
    return true;
}

void CloudController::saveToCloudVerbose() {
    if (SaveLocation().empty() || !_seen) return View().ShowSWWMessage();
    dropAnswers();  // a download under way would bring the copy that is being replaced
    _isUploading = true;
    View().ShowSyncInProgressPopup();
    View().ShowHoldOnMessage();
    upload(answeredBy(&CloudController::onUploaded));
}

// Its outcome answers a press of sync too.
void CloudController::onUploaded(const CloudResult& result) {
    LogUploadOutcome(result);
    hideUploadProgress();
    if (result.Status == CloudStatus::Superseded) {
        _isSyncPressed = true;  // the player hears of the copy that is there now
        View().ShowHoldOnMessage();
    } else {
        endSyncPress();
    }
    if (tookUpload(result)) return View().ShowSyncCompletePopup();
    if (result.Status != CloudStatus::Superseded) View().ShowSWWMessage();
}

void CloudController::hideUploadProgress() {
    if (!std::exchange(_isUploading, false)) return;
    View().HideHoldOnMessage();
    View().HideSyncInProgressPopup();
}
