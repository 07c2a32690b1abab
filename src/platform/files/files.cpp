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

bool mayTake(FileStep step, const std::string& path) {
    FileFaults::Rule rule;
    {
        const std::scoped_lock lock(hooksMutex);
        rule = faultRule;
    }
    if (!rule || !rule(step, path)) return true;
    errno = ENOSPC;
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

bool replaceThrough(const std::string& temporary, const std::string& path, std::string_view bytes) {
    if (!mayTake(FileStep::Create, path)) return false;
    unlink(temporary.c_str());
    const FileDescriptor file(
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.IsOpen()) return false;
    if (!mayTake(FileStep::Write, path) || !writeAll(file, bytes)) return false;
    if (!mayTake(FileStep::Sync, path) || syncSlowly(file.Number()) != 0) return false;
    return mayTake(FileStep::Rename, path) && std::rename(temporary.c_str(), path.c_str()) == 0;
}

// A rename is only safe from a power cut once its folder is on the disk too.
void syncFolderOf(const std::string& path) {
    const auto parent = std::filesystem::path(path).parent_path() / ".";
    const FileDescriptor folder(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) syncSlowly(folder.Number());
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
        error = fmt::format("cannot write {}: {}", path, std::strerror(errno));
        unlink(temporary.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool CreateFolders(const std::string& path) {
    std::filesystem::path reached;
    for (const auto& name : std::filesystem::path(path)) mkdir((reached /= name).c_str(), S_IRWXU);
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

FileFaults::FileFaults(Rule fails) {
    const std::scoped_lock lock(hooksMutex);
    _previous = std::exchange(faultRule, std::move(fails));
}

FileFaults::~FileFaults() {
    const std::scoped_lock lock(hooksMutex);
    faultRule = std::move(_previous);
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
