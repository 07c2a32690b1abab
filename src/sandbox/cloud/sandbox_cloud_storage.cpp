#include "sandbox/cloud/sandbox_cloud_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/files/data_folder.h"
#include "platform/files/file_descriptor.h"
#include "platform/files/files.h"
#include "platform/system/log.h"
#include "sandbox/support/delayed_calls.h"

namespace {

CloudResult cloudFailure(std::string error) {
    return {CloudStatus::Failed, std::move(error)};
}

bool isPlainName(std::string_view name) {
    const auto isOdd = [](unsigned char letter) { return letter < ' ' || letter == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isOdd);
}

bool isPlainPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (!isPlainName(path.substr(0, slash))) return false;
    return slash == std::string_view::npos || isPlainPath(path.substr(slash + 1));
}

// Every write replaces the file by another, so the file's number and time tell one write from the next,
// as a store's generations do.
std::string revisionOf(const struct stat& status) {
    return fmt::format("{}.{}.{}", status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

// A folder that cannot be looked into must not pass for an object that is not there.
CloudResult lookUpObject(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        return {.Value = "file://" + path, .Revision = revisionOf(status)};
    if (errno == ENOENT) return {CloudStatus::NotFound, "There is no such object."};
    return cloudFailure("The object cannot be looked up.");
}

// The bytes and the revision of one and the same file, even while another device replaces it.
CloudResult readObject(const std::string& path, std::size_t maxSize) {
    if (CloudResult found = lookUpObject(path); !found.Succeeded()) return found;
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode))
        return cloudFailure("The object cannot be read.");
    if (static_cast<std::size_t>(status.st_size) > std::min(maxSize, LARGEST_FILE))
        return {CloudStatus::TooLarge, "The object is larger than allowed.", {}, revisionOf(status)};
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(file.Number(), bytes.data() + got, bytes.size() - got));
        if (count <= 0) return cloudFailure("The object cannot be read.");
        got += static_cast<std::size_t>(count);
    }
    return {.Value = std::move(bytes), .Revision = revisionOf(status)};
}

// Devices that share the folder take turns, so that none replaces what another has just written.
class FolderTurn {
public:
    explicit FolderTurn(const std::string& folder)
        : _lock(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        _isHeld = _lock.IsOpen() && TEMP_FAILURE_RETRY(flock(_lock.Number(), LOCK_EX)) == 0;
    }
    bool IsHeld() const { return _isHeld; }

private:
    FileDescriptor _lock;
    bool _isHeld = false;
};

CloudResult writeObject(const std::string& path, std::string_view bytes, const std::string& expected) {
    const std::string folder = path.substr(0, path.rfind('/'));
    if (!CreateFolders(folder)) return cloudFailure("The object cannot be written.");
    const FolderTurn turn(folder);
    if (!turn.IsHeld()) return cloudFailure("The object cannot be written.");

    const CloudResult found = lookUpObject(path);
    if (found.Status != CloudStatus::Ok && found.Status != CloudStatus::NotFound) return found;
    if (found.Revision != expected)
        return {CloudStatus::Superseded, "The object has changed meanwhile.", {}, found.Revision};
    std::string error;  // the log is the frame's
    if (!WriteFileAtomically(path, bytes, Writers::Several, error))
        return cloudFailure("The object cannot be written.");
    CloudResult written = lookUpObject(path);
    written.Value.clear();
    return written;
}

}  // namespace

// Made on the frame, written on the writer's thread, answered on a later frame.
struct SandboxCloudStorage::Write {
    std::atomic<bool> IsDone = false;
    CloudResult Result;
};

SandboxCloudStorage::SandboxCloudStorage(const Surroundings& around, const CloudAuth& auth,
                                         std::string folder)
    : Server(around),
      _auth(auth),
      _folder(std::move(folder)),
      _later(around.Later),
      _writer(around.Data.Writer()) {}

void SandboxCloudStorage::GetDownloadAddress(std::string_view location, CloudCallback answered) {
    call(location, lookUpObject, std::move(answered));
}

void SandboxCloudStorage::GetBytes(std::string_view location, std::size_t maxSize, CloudCallback answered) {
    const auto read = [maxSize](const std::string& path) { return readObject(path, maxSize); };
    call(location, read, std::move(answered));
}

// A write leaves with the call, as a request does, so that a game that quits or is put away at once still
// leaves it in the cloud, whose writes a quit waits for as it does for the game's own. The server's disk is
// no business of the frame, so it is written on the writer's thread, one write after the other. Its answer
// takes the usual while, and comes on the first frame after that at which the write is done.
void SandboxCloudStorage::PutBytes(std::string_view location, std::string bytes, std::string_view expected,
                                   CloudCallback answered) {
    if (CloudResult refused = refusal(location); refused.Status != CloudStatus::Ok)
        return Server.Call(
            [refused, answered = std::move(answered)](bool /*reached*/) { answered(refused); });

    auto write = std::make_shared<Write>();
    _writer.Run(
        [write, path = *PathOf(location), bytes = std::move(bytes), expected = std::string(expected)] {
            write->Result = writeObject(path, bytes, expected);
            write->IsDone.store(true, std::memory_order_release);
        });
    Server.Call([this, write, answered = std::move(answered)](bool /*reached*/) mutable {
        const auto isDone = [write] { return write->IsDone.load(std::memory_order_acquire); };
        if (isDone()) return answered(write->Result);
        _later.When(isDone, [write, answered = std::move(answered)] { answered(write->Result); });
    });
}

std::optional<std::string> SandboxCloudStorage::PathOf(std::string_view location) const {
    constexpr std::string_view AFTER_SCHEME = "://";
    constexpr std::size_t LONGEST_LOCATION = 1024;
    const std::size_t scheme = location.find(AFTER_SCHEME);
    if (scheme < location.find('/')) location.remove_prefix(scheme + AFTER_SCHEME.size());
    if (location.size() > LONGEST_LOCATION || !isPlainPath(location)) return std::nullopt;
    return _folder + '/' + std::string(location);
}

// Ok when the call may go ahead.
CloudResult SandboxCloudStorage::refusal(std::string_view location) const {
    if (CancelsCalls) return {CloudStatus::Cancelled, "Cancelled."};
    if (!Server.IsUp()) return cloudFailure(Connection::FAILURE_TEXT);
    if (!_auth.CurrentUserId()) return cloudFailure("Nobody is signed in.");
    if (!PathOf(location)) return cloudFailure("The location is not valid.");
    return {};
}

void SandboxCloudStorage::call(std::string_view location, Operation operation, CloudCallback answered) {
    Server.Call([this, path = PathOf(location), isSignedIn = _auth.CurrentUserId().has_value(),
                 operation = std::move(operation), answered = std::move(answered)](bool reached) {
        if (CancelsCalls) return answered({CloudStatus::Cancelled, "Cancelled."});
        if (!reached) return answered(cloudFailure(Connection::FAILURE_TEXT));
        if (!isSignedIn) return answered(cloudFailure("Nobody is signed in."));
        if (!path) return answered(cloudFailure("The location is not valid."));
        answered(operation(*path));
    });
}
