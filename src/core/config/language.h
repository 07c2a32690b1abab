#pragma once

#include <cstdint>
#include <string_view>

#include "platform/formats/record.h"

namespace Localization {

// The languages that have texts. Saves and settings store the values, and may hold others.
enum class Language : std::int32_t {
    English = 10,
    French = 14,
    German = 15,
    Russian = 30,
    Spanish = 34,
    Chinese = 40,
};

// The stored setting that keeps the chosen language apart from the save.
inline constexpr std::string_view LOCALE_SETTING = "locale";

constexpr bool HasTexts(Language language) {
    switch (language) {
        case Language::English:
        case Language::French:
        case Language::German:
        case Language::Russian:
        case Language::Spanish:
        case Language::Chinese: return true;
    }
    return false;
}

}  // namespace Localization

template <>
inline constexpr const char* STORED_ENUM_NAME<Localization::Language> = "Localization.Language";
