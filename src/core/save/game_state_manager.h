#pragma once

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

    // False when the main file could not be written.
    static bool SaveGame(GameModel& model);
    static void SaveGameBackup(GameModel& model);

    // Applies the model's cloud copy if it holds one, else the main file, else the backup. A record is
    // applied whole or not at all, and a file that cannot be read is moved aside.
    static void LoadGame(GameModel& model);
    static void LoadGameFromBackup(GameModel& model);

    // The text is ASCII, with escapes for every other character.
    static std::string SaveToJson(GameModel& model);

    // Throws a `FormatError` when the text is not a save record.
    static GameState LoadFromJson(std::string_view text);

private:
    // Takes any record, however odd its values, and cannot fail halfway.
    static void setValues(GameModel& model, GameState state);
};
