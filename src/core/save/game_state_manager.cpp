#include "core/save/game_state_manager.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/events/analytics_events.h"
#include "core/model/game_model.h"
#include "core/save/game_state.h"
#include "engine/engine.h"
#include "engine/events/event_broadcaster.h"
#include "platform/files/data_folder.h"
#include "platform/formats/json.h"
#include "platform/formats/nrbf.h"
#include "platform/system/log.h"

namespace {

struct SaveFile {
    std::string_view Name;
    std::string_view WrittenMessage;
    Event<> WriteFailed;
    std::string_view CorruptedMessage;
    Event<> Corrupted;
};

constexpr SaveFile MAIN_FILE{
    .Name = GameStateManager::FILE_NAME,
    .WrittenMessage = "Game saved to file",
    .WriteFailed = AnalyticsEvents::SAVE_FILE_WRITE_FAILED,
    .CorruptedMessage = "Game state file was corrupted. trying to load backup file.",
    .Corrupted = AnalyticsEvents::SAVE_FILE_CORRUPTED,
};

constexpr SaveFile BACKUP_FILE{
    .Name = GameStateManager::FILE_NAME_BACKUP,
    .WrittenMessage = "Game saved to backup file",
    .WriteFailed = AnalyticsEvents::BACKUP_SAVE_FILE_WRITE_FAILED,
    .CorruptedMessage =
        "Game state backup file was corrupted. Initializing the game from the very beginning.",
    .Corrupted = AnalyticsEvents::BACKUP_SAVE_FILE_CORRUPTED,
};

std::uint64_t savesMade = 0;
std::uint64_t latestSaveOnDisk = 0;
int savingFailure = 0;

void writeSave(const SaveFile& file, const GameState& state, std::function<void(bool)> saved = {}) {
    Engine::Get().Host().Data.Queue(file.Name, Nrbf::Write(state),
                                    [&file, saved = std::move(saved)](bool isWritten) {
                                        if (isWritten) {
                                            Log::Info("{}", file.WrittenMessage);
                                        } else {
                                            Broadcast(file.WriteFailed);
                                        }
                                        if (saved) saved(isWritten);
                                    });
}

// Nothing when the file is absent or unreadable.
std::optional<GameState> readSave(const SaveFile& file) {
    DataFolder& data = Engine::Get().Host().Data;
    if (!data.Exists(file.Name)) return std::nullopt;
    try {
        const std::optional<std::string> bytes = data.Read(file.Name);
        if (!bytes) throw FormatError("the file cannot be read");
        return Nrbf::Read<GameState>(*bytes);
    } catch (const FormatError& error) {
        Log::Error("{}: {}", file.Name, error.what());
    }
    // The next save would replace what may still be rescued.
    data.MoveAside(file.Name);
    Broadcast(file.Corrupted);
    Log::Error("{}", file.CorruptedMessage);
    return std::nullopt;
}

}  // namespace

// Saves are told of in the order in which they were made, so the last one told says how saving goes.
void GameStateManager::SaveGame(GameModel& model, std::function<void(bool saved)> saved) {
    const std::uint64_t number = ++savesMade;
    writeSave(MAIN_FILE, GetGameState(model), [number, saved = std::move(saved)](bool isWritten) {
        if (isWritten) latestSaveOnDisk = std::max(latestSaveOnDisk, number);
        const int error = Engine::Get().Host().Data.Writer().ToldError();
        savingFailure = isWritten ? 0 : (error != 0 ? error : EIO);
        if (saved) saved(isWritten);
    });
}

int GameStateManager::SavingFailure() {
    return savingFailure;
}

std::uint64_t GameStateManager::SavesMade() {
    return savesMade;
}

std::uint64_t GameStateManager::LatestSaveOnDisk() {
    return latestSaveOnDisk;
}

void GameStateManager::SaveGameBackup(GameModel& model) {
    writeSave(BACKUP_FILE, GetGameState(model));
}

// A game that starts has not yet heard of a save that failed.
GameStateManager::Source GameStateManager::LoadGame(GameModel& model) {
    savingFailure = 0;
    if (model.CloudGameState) {
        setValues(model, *model.CloudGameState);
        return Source::Cloud;
    }
    if (auto state = readSave(MAIN_FILE)) {
        setValues(model, std::move(*state));
        SaveGameBackup(model);
        return Source::MainFile;
    }
    return LoadGameFromBackup(model) ? Source::Backup : Source::Nothing;
}

bool GameStateManager::LoadGameFromBackup(GameModel& model) {
    auto state = readSave(BACKUP_FILE);
    if (state) setValues(model, std::move(*state));
    return state.has_value();
}

std::string GameStateManager::SaveToJson(GameModel& model) {
    return Json::Write(GetGameState(model), Json::Charset::Ascii);
}

namespace {

// A language that cannot be read is one without texts, which loading replaces, rather than a reason to refuse
// all the progress that comes with it. Of two members with one name, the later counts.
void readLocaleLeniently(Value& record) {
    constexpr std::int32_t NO_LANGUAGE = 0;
    if (record.GetKind() != Value::Kind::Object) return;
    const Value* locale = record.Find("Locale");
    if (!locale) return;
    try {
        if (std::in_range<std::int32_t>(locale->AsInteger())) return;
    } catch (const FormatError&) {
    }
    record.Add("Locale", NO_LANGUAGE);
}

}  // namespace

GameState GameStateManager::LoadFromJson(std::string_view text) {
    Value record = Json::Parse(text);
    // Read as a record, null would be a new game, and could take the place of the player's progress.
    if (record.IsNull()) throw FormatError("expected a save record");
    readLocaleLeniently(record);
    return FromValue<GameState>(record);
}
