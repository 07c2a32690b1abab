#include "services/cloud/cloud_controller.h"

#include <utility>

#include "core/config/game_config.h"
#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/save/game_state.h"
#include "core/save/game_state_manager.h"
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

void LogUploadOutcome(const CloudResult& result) {
    if (result.Succeeded()) return Log::Info("Save file was successfully uploaded to cloud");
    Log::Error("Uploading the save failed: {}", result.Error);
}

}  // namespace

void CloudController::OnStart() {
    Listen(GameEvents::FIREBASE_SIGNED_IN, &CloudController::onSignedIn);
    Listen(GameEvents::FIREBASE_SIGNED_OUT, &CloudController::onSignedOut);
    Listen(GameEvents::SAVE_TO_CLOUD, &CloudController::saveToCloudVerbose);
    Listen(GameEvents::LOAD_FROM_CLOUD, &CloudController::onLoadFromCloud);

    // A login from an earlier run signs in while the preloader is still showing.
    if (FirebaseManager::Instance().SignedIn()) onSignedIn();
}

void CloudController::onSignedIn() {
    StopAllRoutines();
    StartRoutine(checkCloud());
}

// Nothing that was learnt of one account may decide for the next.
void CloudController::onSignedOut() {
    StopAllRoutines();
    dropAnswers();
    hideUploadProgress();
    _fileExists = false;
    _gameState.reset();
    _ownCopy.reset();
    Model().CloudGameState.reset();
}

// The copy that the game is rebuilt from becomes this device's own. It still names the device that wrote
// it, so the check that follows the new start writes this device's progress over it.
void CloudController::onLoadFromCloud() {
    const auto& copy = Model().CloudGameState;
    if (!copy || copy->SaveVersion > GameConfig::SAVE_VERSION) return;
    _ownCopy = copy;
    if (!FirebaseManager::Instance().SignedIn()) return;
    StopAllRoutines();
    StartRoutine(checkCloud(true));
}

void CloudController::dropAnswers() {
    _answers.Drop();
    _isCheckingCloud = false;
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
    if (_isCheckingCloud || _isUploading) return;
    Log::Info("Checking cloud save");
    if (_fileExists) return downloadSave();
    _isCheckingCloud = true;
    Storage().GetDownloadAddress(SaveLocation(), answeredBy(&CloudController::onLookedUp));
}

// Only "not found" says that there is no copy. After any other failure an upload could destroy one.
void CloudController::onLookedUp(const CloudResult& result) {
    _isCheckingCloud = false;
    if (result.Status == CloudStatus::NotFound) {
        Log::Info("No save file in the cloud was found. Uploading new save.");
        return saveToCloudVerbose();
    }
    if (!result.Succeeded()) return Log::Error("Looking for the cloud save failed: {}", result.Error);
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
    if (!result.Succeeded()) return Log::Error("Downloading the cloud save failed: {}", result.Error);
    Log::Info("Finished downloading!");
    if (!result.Value.empty()) onDownloadComplete(result.Value);
}

void CloudController::onDownloadComplete(const std::string& bytes) {
    try {
        _gameState = std::make_shared<GameState>(GameStateManager::LoadFromJson(bytes));
    } catch (const FormatError& error) {
        Log::Error("Loading game state from the cloud failed! {}", error.what());
    }
    if (!_gameState) return;

    Model().CloudGameState = _gameState;
    const bool isOwnCopy = _gameState->DeviceID == Engine::Get().Host().Device.Identifier() ||
                           (_ownCopy && *_ownCopy == *_gameState);
    if (isOwnCopy && Model().TotalTimePlayed >= _gameState->TotalTimePlayed) {
        Log::Info("The local version has more progress then in the cloud.");
        return saveToCloudSilent();
    }
    Log::Info("The cloud copy has more progress or comes from another device.");
    Broadcast(GameEvents::RESOLVE_CLOUD_SAVE_CONFLICT);
}

void CloudController::upload(CloudCallback answered) {
    _uploading = GameStateManager::SaveToJson(Model());
    Storage().PutBytes(SaveLocation(), _uploading, std::move(answered));
}

void CloudController::saveToCloudSilent() {
    upload(answeredBy(&CloudController::onUploadedSilently));
}

// The question and the settings panel judge by what the cloud holds now.
void CloudController::onUploadedSilently(const CloudResult& result) {
    LogUploadOutcome(result);
    if (!result.Succeeded()) return;
    _ownCopy = Model().CloudGameState = uploaded();
}

std::shared_ptr<const GameState> CloudController::uploaded() {
    return std::make_shared<GameState>(GameStateManager::LoadFromJson(std::exchange(_uploading, {})));
}

void CloudController::saveToCloudVerbose() {
    if (SaveLocation().empty()) return View().ShowSWWMessage();
    dropAnswers();  // a download under way would bring the copy that is being replaced
    _isUploading = true;
    View().ShowSyncInProgressPopup();
    View().ShowHoldOnMessage();
    upload(answeredBy(&CloudController::onUploaded));
}

void CloudController::onUploaded(const CloudResult& result) {
    LogUploadOutcome(result);
    hideUploadProgress();
    if (!result.Succeeded()) return View().ShowSWWMessage();
    _ownCopy = uploaded();
    View().ShowSyncCompletePopup();
    Model().CloudGameState = std::make_shared<GameState>(GameStateManager::GetGameState(Model()));
}

void CloudController::hideUploadProgress() {
    if (!std::exchange(_isUploading, false)) return;
    View().HideHoldOnMessage();
    View().HideSyncInProgressPopup();
}
