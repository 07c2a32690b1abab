/*
 * Finds and reads the built-in files below one root folder: `Load` and `List` both join the name
 * they are given to that root through `PathOf`.
 */
#include "platform/files/resources.h"

#include <algorithm>
#include <filesystem>

#include "platform/files/files.h"

std::string Resources::DefaultFolder() {
    // `/proc/self/exe` links to the running executable. From /opt/game/bin/app the first
    // `parent_path` leaves /opt/game/bin and the second /opt/game.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/zummerby";
}

Resources::Resources(std::string folder) : _folder(std::move(folder)) {}

std::optional<std::string> Resources::Load(std::string_view name, std::size_t limit) const {
    return ReadFile(PathOf(name), limit);
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code absent;
    // With an error code, a folder that cannot be opened gives an empty range, so the list is
    // empty instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder), absent)) {
        if (entry.is_regular_file()) names.push_back(entry.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

std::string Resources::PathOf(std::string_view name) const {
    return _folder + '/' + std::string(name);
}
