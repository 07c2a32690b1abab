#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class GameModel;
struct GameState;

// Moves the player's progress between the model and its stored forms: the main file, the backup file and
// the JSON text of the cloud copy. Trouble with a file never stops the game: it is logged and broadcast.
class GameStateManager {
public:
    static constexpr std::string_view FILE_NAME = "game342.state";
    static constexpr std::string_view FILE_NAME_BACKUP = "game_backup.state";

    // A record of the model as it is now. This also moves the model's time stamp, where that may move.
    static GameState GetGameState(GameModel& model);

    // The record is made at once, and written on the data folder's writer. `saved` hears on a later frame
    // whether it reached the disk, after the log has been told and a failure broadcast.
    static void SaveGame(GameModel& model, std::function<void(bool saved)> saved = {});
    static void SaveGameBackup(GameModel& model);

    // The saves of the main file are numbered from 1 in the order in which they are made. Nothing below
    // the latest one on the disk can be lost any more, since each holds everything that those before it
    // held.
    static std::uint64_t SavesMade();
    static std::uint64_t LatestSaveOnDisk();

    // The system's error number of the latest save of the main file that the disk refused, until a save
    // reaches it; 0 while saving works.
    static int SavingFailure();

    // Where the game that loading applied came from. `Nothing` is a new game: none of the files was there,
    // or none could be read.
    enum class Source { Cloud, MainFile, Backup, Nothing };

    // Applies the model's cloud copy if it holds one, else the main file, else the backup. A record is
    // applied whole or not at all, and a file that cannot be read is moved aside.
    static Source LoadGame(GameModel& model);
    static bool LoadGameFromBackup(GameModel& model);

    // The text is ASCII, with escapes for every other character.
    static std::string SaveToJson(GameModel& model);

    // Throws a `FormatError` when the text is not a save record.
    static GameState LoadFromJson(std::string_view text);

private:
    // Takes any record, however odd its values, and cannot fail halfway.
    static void setValues(GameModel& model, GameState state);
};
