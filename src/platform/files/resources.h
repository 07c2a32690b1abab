#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The built-in files, by names such as "game_balance", "art/coin.svg" or "sounds/effects/Tap.wav".
class Resources {
public:
    // The folder that the build and the installation put beside the executable's own.
    static std::string DefaultFolder();

    explicit Resources(std::string folder = DefaultFolder());

    // At most `limit` bytes of the resource; nothing when there is none of that name.
    std::optional<std::string> Load(std::string_view name, std::size_t limit = std::string::npos) const;

    // The sorted names, less their extensions, of the files in one folder of the resources.
    std::vector<std::string> List(std::string_view folder) const;

    std::string PathOf(std::string_view name) const;

private:
    std::string _folder;
};
