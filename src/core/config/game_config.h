#pragma once

#include <string_view>

// What tells one build of the game from another. The operator's accounts are in `AccountSettings`.
struct GameConfig {
    static constexpr std::string_view VERSION = "0.7.7";
    static constexpr int BUILD_NUMBER = 48;

    // Older saves are converted as they load; a newer cloud copy is refused.
    static constexpr int SAVE_VERSION = 493;

    // Part of the cloud save's file name, so it stays the same on every system.
    static constexpr std::string_view PLATFORM = "ANDROID";
};
