#pragma once

#include <memory>
#include <string>

#include "core/game.h"
#include "platform/services/cloud_services.h"
#include "services/pending_answers.h"

struct GameState;

// Keeps a copy of the save in the cloud while the player is signed in. Every few minutes it reads the copy:
// one that this device wrote or took over, and that is not ahead, is replaced without a word; any other is
// the player's choice.
class CloudController : public ControllerBase<Game> {
public:
    static constexpr double CLOUD_CHECK_DELAY = 180;
    static constexpr std::size_t MAX_ALLOWED_SIZE = 1'048'576;

protected:
    void OnStart() override;

private:
    void onSignedIn();
    void onSignedOut();
    void dropAnswers();
    CloudCallback answeredBy(void (CloudController::*handler)(const CloudResult&));

    void onLoadFromCloud();

    Routine checkCloud(bool isAfterTakeOver = false);
    void lookAtCopy();
    void onLookedUp(const CloudResult& result);
    void downloadSave();
    void onDownloaded(const CloudResult& result);
    void onDownloadComplete(const std::string& bytes);

    void upload(CloudCallback answered);
    void saveToCloudSilent();
    void onUploadedSilently(const CloudResult& result);
    std::shared_ptr<const GameState> uploaded();
    void saveToCloudVerbose();
    void onUploaded(const CloudResult& result);
    void hideUploadProgress();

    std::shared_ptr<const GameState> _gameState;  // of the last download that could be read
    std::shared_ptr<const GameState> _ownCopy;    // what this device last wrote to the cloud or took from it
    std::string _uploading;                       // the text on its way there
    bool _fileExists = false;
    bool _isCheckingCloud = false;  // a look-up or a download is under way
    bool _isUploading = false;      // with the player watching
    PendingAnswers _answers;
};
