#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/config/language.h"

class Driver;

inline constexpr std::pair<const char*, Localization::Language> SCREEN_LANGUAGES[] = {
    {"ru", Localization::Language::Russian}, {"de", Localization::Language::German},
    {"fr", Localization::Language::French},  {"es", Localization::Language::Spanish},
    {"zh", Localization::Language::Chinese}, {"en", Localization::Language::English}};

// One thing that the game can show, and the way there from the main screen.
struct ScreenEntry {
    // The name of an object that must then be in view; a variant adds ".something".
    std::string Name;
    std::function<void(Driver&)> Open;
    double SettlingSeconds = 1;

    std::string ObjectName() const { return Name.substr(0, Name.find('.')); }
};

using ScreenTable = std::vector<ScreenEntry>;

// Each starts from the main screen of a home in full swing, and is swept away before the next.
ScreenTable PopupScreens(Driver& game);
ScreenTable ShopScreens(Driver& game);
ScreenTable ToastScreens(Driver& game);
ScreenTable BannerScreens(Driver& game);
ScreenTable StandInScreens(Driver& game);

// Each goes on from where the one before it ended: the first from that home, the second from a first launch.
ScreenTable MainScreens();
ScreenTable FirstScreens();
