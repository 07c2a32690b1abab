/*
 * Maps names to paths in one locked folder and passes the writes and removals to the writer. Reads
 * ask the writer first and turn to the disk only when it has no outcome for the file, so callers
 * see their own queued changes at once. Moving a file aside is done directly on the disk, outside
 * the writer's line.
 */
#include "platform/files/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/files/file_descriptor.h"
#include "platform/files/files.h"
#include "platform/system/log.h"

std::string DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over in favour of HOME, as it would depend on the working
    // directory.
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/zummerby";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set: name a data folder with --data-dir");
    return std::string(home) + "/.local/share/zummerby";
}

DataFolder::DataFolder(std::string path) : _path(std::move(path)) {
    if (!CreateFolders(_path)) throw std::runtime_error("cannot create the data folder " + _path);
    lock();
}

// Defined here because the header only declares FileDescriptor, which the unique_ptr must see
// whole to delete.
DataFolder::~DataFolder() = default;

// The lock is on the folder itself: it needs no file, and the system lifts it however the game ends.
void DataFolder::lock() {
    // The descriptor is kept as a member because closing it would give up the lock.
    _lock = std::make_unique<FileDescriptor>(open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!_lock->IsOpen()) throw std::runtime_error("cannot open the data folder " + _path);
    // LOCK_NB makes a second game fail at once instead of waiting for the first to end.
    if (flock(_lock->Number(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno == EWOULDBLOCK)
        throw std::runtime_error("the game is already running on the data folder " + _path);
    // Any other failure, as on a file system without locks, is not fatal: the game goes on
    // unlocked.
    Log::Warning("cannot lock {}: {}", _path, std::strerror(errno));
}

std::string DataFolder::PathOf(std::string_view name) const {
    return fmt::format("{}/{}", _path, name);
}

bool DataFolder::Exists(std::string_view name) const {
    const std::string path = PathOf(name);
    if (auto pending = _writer.Pending(path)) return pending->Exists;
    return FileExists(path);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    const std::string path = PathOf(name);
    if (auto pending = _writer.Pending(path)) {
        // A removal still in the line counts as done, even while the old file is on the disk.
        if (!pending->Exists) return std::nullopt;
        return std::move(pending->Bytes);
    }
    return ReadFile(path);
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
    return _writer.Write(PathOf(name), std::string(bytes));
}

void DataFolder::Queue(std::string_view name, std::string bytes, FileWriter::Done done) {
    _writer.Queue(PathOf(name), std::move(bytes), Writers::One, std::move(done));
}

bool DataFolder::MoveAside(std::string_view name) {
    const std::string path = PathOf(name);
    // Also a removal of a file moved aside before, which might otherwise take this one.
    if (_writer.HasWorkFor(path)) _writer.Wait();
    std::string aside = path + ".unreadable";
    // Looks for the first free name, since rename would replace an existing file: with
    // "a.unreadable" taken, "a" becomes "a.unreadable.2".
    for (int number = 2; FileExists(aside); ++number) aside = fmt::format("{}.unreadable.{}", path, number);
    if (std::rename(path.c_str(), aside.c_str()) == 0) return true;
    Log::Error("cannot move {} aside: {}", path, std::strerror(errno));
    return false;
}

void DataFolder::Remove(std::string_view name, FileWriter::Done done) {
    _writer.Remove(PathOf(name), std::move(done));
}
