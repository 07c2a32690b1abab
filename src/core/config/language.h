#pragma once

#include <cstdint>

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

}  // namespace Localization

template <>
inline constexpr const char* STORED_ENUM_NAME<Localization::Language> = "Localization.Language";
