#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file_writer.h"

class FileDescriptor;

// The folder of the player's own files. It is locked for as long as this object lives, so that two games
// never write over each other's saves. Names are those of files directly inside it.
//
// Its files are written by its `FileWriter`, and reading one sees what was handed over for it even before
// that is on the disk.
class DataFolder {
public:
    // $XDG_DATA_HOME/zummerby, or ~/.local/share/zummerby.
    static std::string DefaultPath();

    // Creates the folder if need be. Throws when that fails or another game is using it.
    explicit DataFolder(std::string path);
    ~DataFolder();

    const std::string& Path() const { return _path; }
    std::string PathOf(std::string_view name) const;

    bool Exists(std::string_view name) const;

    // Nothing when the file is absent or cannot be read; `Exists` tells the two apart.
    std::optional<std::string> Read(std::string_view name) const;

    // All or nothing; a failure is logged. This waits for the disk.
    bool Write(std::string_view name, std::string_view bytes);

    // The same on the writer's thread; `done`, if any, hears on a later frame how it went.
    void Queue(std::string_view name, std::string bytes, FileWriter::Done done = {});

    FileWriter& Writer() { return _writer; }

    // Renames a file to "<name>.unreadable", or "<name>.unreadable.2" and so on: nothing is overwritten.
    // Waits for the writer first if it has a write of the file.
    bool MoveAside(std::string_view name);

    // On the writer's thread, after the writes handed over before; `done` hears whether the file is gone.
    void Remove(std::string_view name, FileWriter::Done done = {});

private:
    void lock();

    std::string _path;
    std::unique_ptr<FileDescriptor> _lock;
    // Last, so that the writes are done while the folder is still locked.
    FileWriter _writer;
};
