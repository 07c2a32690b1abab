#include "sandbox/cloud/sandbox_cloud_storage.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/files/files.h"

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

// A folder that cannot be looked into must not pass for an object that is not there.
CloudResult lookUpObject(const std::string& path) {
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::regular) return {.Value = "file://" + path};
    if (error == std::errc::no_such_file_or_directory)
        return {CloudStatus::NotFound, "There is no such object."};
    return cloudFailure("The object cannot be looked up.");
}

CloudResult readObject(const std::string& path, std::size_t maxSize) {
    if (CloudResult found = lookUpObject(path); !found.Succeeded()) return found;
    auto bytes = ReadFile(path, std::min(maxSize, LARGEST_FILE) + 1);
    if (!bytes) return cloudFailure("The object cannot be read.");
    if (bytes->size() > maxSize) return cloudFailure("The object is larger than allowed.");
    return {.Value = std::move(*bytes)};
}

CloudResult writeObject(const std::string& path, std::string_view bytes) {
    if (CreateFolders(path.substr(0, path.rfind('/'))) && WriteFileAtomically(path, bytes, Writers::Several))
        return {};
    return cloudFailure("The object cannot be written.");
}

}  // namespace

SandboxCloudStorage::SandboxCloudStorage(const Surroundings& around, const CloudAuth& auth,
                                         std::string folder)
    : Server(around), _auth(auth), _folder(std::move(folder)) {}

void SandboxCloudStorage::GetDownloadAddress(std::string_view location, CloudCallback answered) {
    call(location, lookUpObject, std::move(answered));
}

void SandboxCloudStorage::GetBytes(std::string_view location, std::size_t maxSize, CloudCallback answered) {
    const auto read = [maxSize](const std::string& path) { return readObject(path, maxSize); };
    call(location, read, std::move(answered));
}

void SandboxCloudStorage::PutBytes(std::string_view location, std::string bytes, CloudCallback answered) {
    auto write = [bytes = std::move(bytes)](const std::string& path) { return writeObject(path, bytes); };
    call(location, std::move(write), std::move(answered));
}

std::optional<std::string> SandboxCloudStorage::PathOf(std::string_view location) const {
    constexpr std::string_view AFTER_SCHEME = "://";
    constexpr std::size_t LONGEST_LOCATION = 1024;
    const std::size_t scheme = location.find(AFTER_SCHEME);
    if (scheme < location.find('/')) location.remove_prefix(scheme + AFTER_SCHEME.size());
    if (location.size() > LONGEST_LOCATION || !isPlainPath(location)) return std::nullopt;
    return _folder + '/' + std::string(location);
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
