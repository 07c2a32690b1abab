#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/game.h"
#include "platform/services/cloud_services.h"
#include "services/cloud/cloud_line.h"
#include "services/pending_answers.h"

struct GameState;

// Keeps a copy of the save in the cloud while the player is signed in. Every few minutes, and as the game
// is put away or closed, it replaces the copy that this device holds (see `CloudLine`) without a word; any
// other copy is the player's choice, and a write never replaces a copy that it has not seen.
class CloudController : public ControllerBase<Game> {
public:
    static constexpr double CLOUD_CHECK_DELAY = 180;
    static constexpr std::size_t MAX_ALLOWED_SIZE = 1'048'576;

protected:
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override { uploadOnLeaving(); }

private:
    // The cloud's copy as this device last read or wrote it.
    struct Copy {
        std::string Revision;  // `CloudStorage::NO_OBJECT` when there is none
        std::string Fingerprint;
        std::shared_ptr<const GameState> State;  // nothing when it cannot be read
    };

    void onSignedIn();
    void onSignedOut();
    void dropAnswers();
    CloudCallback answeredBy(void (CloudController::*handler)(const CloudResult&));

    void onLoadFromCloud();
    void onGameSaved();
    void onSyncPressed();
    void endSyncPress();

    Routine checkCloud(bool isAfterTakeOver = false);
    void lookAtCopy();
    void onLookedUp(const CloudResult& result);
    void downloadSave();
    void onDownloaded(const CloudResult& result);
    void onDownloadComplete(const std::string& bytes, const std::string& revision);
    void onUnreadable();
    bool holdsLine(const Copy& copy) const;

    void uploadOnLeaving();
    void upload(CloudCallback answered, bool isSaved = false);
    void saveToCloudSilent();
    void onUploadedSilently(const CloudResult& result);
    bool tookUpload(const CloudResult& result);
    void saveToCloudVerbose();
    void onUploaded(const CloudResult& result);
    void hideUploadProgress();

    std::optional<Copy> _seen;
    std::string _uploading;  // the text on its way there
    CloudLine _line;
    std::optional<std::pair<std::string, std::string>> _takenOver;  // where, and which copy, is being saved
    bool _fileExists = false;
    bool _isCheckingCloud = false;   // a look-up or a download is under way
    bool _isSending = false;         // an upload is under way
    bool _isUploading = false;       // with the player watching
    bool _isSyncPressed = false;     // the player waits for a look at the cloud
    bool _isSignInPressed = false;   // so the player watches the first look after it
    bool _isUnreadableTold = false;  // of a copy that cannot be read, in this session
    PendingAnswers _answers;
};
