#pragma once

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// No file of the game comes near this size, so more than this is never read into memory.
inline constexpr std::size_t LARGEST_FILE = std::size_t{64} << 20;

bool FileExists(const std::string& path);

// At most `limit` bytes of a regular file; nothing when it is absent, unreadable or beyond `LARGEST_FILE`.
std::optional<std::string> ReadFile(const std::string& path, std::size_t limit = std::string::npos);

// Whether another game may be writing the same file at the same time.
enum class Writers { One, Several };

// The one way to write a file: whenever the game or the machine stops, the file holds either all of its old
// bytes or all of the new ones. Only its owner may read it. A failure is logged and leaves the old file.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, Writers writers = Writers::One);

// The same for a thread other than the main one: a failure is told in `error` instead of the log, and
// `errno` holds its cause. A write is only told as done once its folder is on the disk too.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, Writers writers,
                         std::string& error);

// Adds the bytes to the end of a file, which is made if need be; a crash may tear them. As above, for any
// thread.
bool AppendToFile(const std::string& path, std::string_view bytes, std::string& error);

// True when the file is gone afterwards. As above, for any thread.
bool RemoveFile(const std::string& path, std::string& error);

// Makes the folder and any missing parents, for their owner only. True when the folder exists afterwards.
bool CreateFolders(const std::string& path);

enum class FileStep { Create, Write, Sync, Rename, FolderSync };

// While it lives, each step of a write for which `fails` answers true goes wrong with the system's error
// `error`: by default as on a full disk. An append has only the step `Write`.
class FileFaults {
public:
    using Rule = std::function<bool(FileStep step, const std::string& path)>;

    explicit FileFaults(Rule fails, int error = ENOSPC);
    FileFaults(const FileFaults&) = delete;
    FileFaults& operator=(const FileFaults&) = delete;
    ~FileFaults();

private:
    Rule _previous;
    int _previousError = 0;
};

// While it lives, every sync of an atomic write, of the file and of its folder, first calls `stall`, as on a
// slow disk. It is called on whichever thread writes.
class SlowSync {
public:
    explicit SlowSync(std::function<void()> stall);
    explicit SlowSync(std::chrono::milliseconds delay);
    SlowSync(const SlowSync&) = delete;
    SlowSync& operator=(const SlowSync&) = delete;
    ~SlowSync();

private:
    std::function<void()> _previous;
};
