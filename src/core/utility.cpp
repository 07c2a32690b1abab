/*
 * Formats a countdown with units in the current language, and passes the network question on to
 * the helper that remembers the answer.
 */
#include "core/utility.h"

#include <fmt/core.h>

#include <cmath>

#include "core/utility_helper.h"
#include "shell/localization/localization_manager.h"

namespace {

struct TimeUnits {
    const char* Hours;
    const char* Minutes;
    const char* Seconds;
};

constexpr TimeUnits LATIN_UNITS{"h", "m", "s"};
constexpr TimeUnits RUSSIAN_UNITS{"ч", "м", "с"};

const TimeUnits& currentUnits() {
    using Localization::LocalizationManager;
    // `Exists` is asked first, so a text made before there is a localization manager gets the
    // Latin units.
    const bool isRussian =
        LocalizationManager::Exists() &&
        LocalizationManager::Instance().CurrentLocalization() == Localization::Language::Russian;
    return isRussian ? RUSSIAN_UNITS : LATIN_UNITS;
}

}  // namespace

std::string Utility::SecondsToString(double seconds) {
    const TimeUnits& units = currentUnits();
    // Zero, negative and NaN input all end up as 0 here and give "0s".
    const double whole = seconds > 0 ? std::floor(seconds) : 0;
    const double hours = std::floor(whole / 3600);
    const double minutes = std::floor(std::fmod(whole, 3600) / 60);

    std::string text;
    // Empty parts are left out: 3605.9 becomes 3605 whole seconds, so 1 hour, 0 minutes and 5
    // seconds, which reads "1h:5s".
    if (hours > 0) text += fmt::format("{:.0f}{}:", hours, units.Hours);
    if (minutes > 0) text += fmt::format("{:.0f}{}:", minutes, units.Minutes);
    return text + fmt::format("{:.0f}{}", std::fmod(whole, 60), units.Seconds);
}

bool Utility::IsNetworkReachable() {
    return UtilityHelper::Get().IsNetworkReachable();
}
