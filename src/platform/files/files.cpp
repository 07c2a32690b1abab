#include "platform/files/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/files/file_descriptor.h"
#include "platform/system/log.h"

namespace {

// Files are written on the writer's thread, and these are set on the main one.
std::mutex hooksMutex;
FileFaults::Rule faultRule;
std::function<void()> syncStall;

int faultError = ENOSPC;

bool mayTake(FileStep step, const std::string& path) {
    FileFaults::Rule rule;
    int error = 0;
    {
        const std::scoped_lock lock(hooksMutex);
        rule = faultRule;
        error = faultError;
    }
    if (!rule || !rule(step, path)) return true;
    errno = error;
    return false;
}

int syncSlowly(int file) {
    std::function<void()> stall;
    {
        const std::scoped_lock lock(hooksMutex);
        stall = syncStall;
    }
    if (stall) stall();
    return fsync(file);
}

bool writeAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.Number(), bytes.data(), bytes.size()));
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string folderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path();
}

// A folder that has gone, as when the player removes it while the game runs, is made again, so that the
// file lands where the next start looks for it.
int openMakingTheFolder(const std::string& path, int flags) {
    const int file = open(path.c_str(), flags, S_IRUSR | S_IWUSR);
    if (file >= 0 || errno != ENOENT) return file;
    const std::string folder = folderOf(path);
    if (folder.empty() || !CreateFolders(folder)) {
        errno = ENOENT;
        return -1;
    }
    return open(path.c_str(), flags, S_IRUSR | S_IWUSR);
}

bool replaceThrough(const std::string& temporary, const std::string& path, std::string_view bytes) {
    if (!mayTake(FileStep::Create, path)) return false;
    unlink(temporary.c_str());
    const FileDescriptor file(openMakingTheFolder(temporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC));
    if (!file.IsOpen()) return false;
    if (!mayTake(FileStep::Write, path) || !writeAll(file, bytes)) return false;
    if (!mayTake(FileStep::Sync, path) || syncSlowly(file.Number()) != 0) return false;
    return mayTake(FileStep::Rename, path) && std::rename(temporary.c_str(), path.c_str()) == 0;
}

// A rename is only safe from a power cut once its folder is on the disk too. A file system that cannot
// sync a folder at all says so, and has nothing more to do.
bool syncFolderOf(const std::string& path) {
    const auto parent = std::filesystem::path(path).parent_path() / ".";
    const FileDescriptor folder(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) return false;
    const bool isSynced = mayTake(FileStep::FolderSync, path) && syncSlowly(folder.Number()) == 0;
    return isSynced || errno == EINVAL || errno == ENOTSUP;
}

}  // namespace

bool FileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> ReadFile(const std::string& path, std::size_t limit) {
    // Without O_NONBLOCK a pipe in the file's place would hang the game.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    if (std::min(static_cast<std::size_t>(status.st_size), limit) > LARGEST_FILE) return std::nullopt;

    // The size is no more than a hint: the system's own files report none.
    std::string bytes;
    char chunk[16384];
    while (bytes.size() < limit) {
        const std::size_t wanted = std::min(sizeof chunk, limit - bytes.size());
        const ssize_t count = TEMP_FAILURE_RETRY(read(file.Number(), chunk, wanted));
        if (count == 0) break;
        if (count < 0) return std::nullopt;
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
    return bytes;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, Writers writers) {
    std::string error;
    if (WriteFileAtomically(path, bytes, writers, error)) return true;
    Log::Error("{}", error);
    return false;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, Writers writers,
                         std::string& error) {
    // The process's number keeps several games apart. A lone one does without, so that what a kill leaves
    // behind goes with the next write.
    const std::string temporary =
        writers == Writers::One ? path + ".tmp" : fmt::format("{}.{}.tmp", path, getpid());
    if (!replaceThrough(temporary, path, bytes)) {
        const int failure = errno;
        error = fmt::format("cannot write {}: {}", path, std::strerror(failure));
        unlink(temporary.c_str());
        errno = failure;
        return false;
    }
    // The new bytes are in place, but may not survive a power cut.
    if (!syncFolderOf(path)) {
        const int failure = errno;
        error = fmt::format("cannot sync the folder of {}: {}", path, std::strerror(failure));
        errno = failure;
        return false;
    }
    return true;
}

bool AppendToFile(const std::string& path, std::string_view bytes, std::string& error) {
    const bool isWritten = [&] {
        if (!mayTake(FileStep::Write, path)) return false;
        const FileDescriptor file(openMakingTheFolder(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC));
        return file.IsOpen() && writeAll(file, bytes);
    }();
    if (isWritten) return true;
    const int failure = errno;
    error = fmt::format("cannot add to {}: {}", path, std::strerror(failure));
    errno = failure;
    return false;
}

bool RemoveFile(const std::string& path, std::string& error) {
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    const int failure = errno;
    error = fmt::format("cannot remove {}: {}", path, std::strerror(failure));
    errno = failure;
    return false;
}

bool CreateFolders(const std::string& path) {
    std::filesystem::path reached;
    for (const auto& name : std::filesystem::path(path)) mkdir((reached /= name).c_str(), S_IRWXU);
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

FileFaults::FileFaults(Rule fails, int error) {
    const std::scoped_lock lock(hooksMutex);
    _previous = std::exchange(faultRule, std::move(fails));
    _previousError = std::exchange(faultError, error);
}

FileFaults::~FileFaults() {
    const std::scoped_lock lock(hooksMutex);
    faultRule = std::move(_previous);
    faultError = _previousError;
}

SlowSync::SlowSync(std::function<void()> stall) {
    const std::scoped_lock lock(hooksMutex);
    _previous = std::exchange(syncStall, std::move(stall));
}

SlowSync::SlowSync(std::chrono::milliseconds delay)
    : SlowSync([delay] { std::this_thread::sleep_for(delay); }) {}

SlowSync::~SlowSync() {
    const std::scoped_lock lock(hooksMutex);
    syncStall = std::move(_previous);
}
