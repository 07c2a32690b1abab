/*
 * Checks all names before it touches the folder, then writes the pictures and clears out those
 * that earlier runs left there.
 */
#include "pack/pack_art.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>
#include <stdexcept>

void PackArt(ContentFiles pictures, const std::string& folder) {
    std::map<std::string, const ContentFile*> byName;
    for (const ContentFile& picture : pictures) {
        // A failed emplace keeps the earlier entry and points to it, which gives the error its
        // second path.
        const auto [first, isNew] = byName.emplace(picture.Name(), &picture);
        if (!isNew)
            throw std::runtime_error(
                fmt::format("{} has the same name as {}", picture.Path, first->second->Path));
    }

    for (const auto& [name, picture] : byName)
        WriteResource(fmt::format("{}/{}.svg", folder, name), picture->Bytes);
    for (const std::filesystem::path& path : std::filesystem::directory_iterator(folder)) {
        if (path.extension() == ".svg" && !byName.contains(path.stem())) std::filesystem::remove(path);
    }
}
