#pragma once

#include <string>
#include <vector>

#include "platform/formats/record.h"

namespace Localization {

// The sheet of the "localization" resource that holds the game's texts.
inline constexpr const char* INGAME_SHEET = "ingame";

// One text in every language.
struct LocalizationData {
    std::string Key;
    std::string English;
    std::string Russian;
    std::string German;
    std::string French;
    std::string Spanish;
    std::string Chinese;

    RECORD_FIELDS("Localization.LocalizationData", Key, English, Russian, German, French, Spanish, Chinese)
};

// The "localization" resource: the names of its sheets and, at the same index, their rows as a JSON array.
struct RawData {
    std::vector<std::string> ObjNypeNames;
    std::vector<std::string> JsonData;

    RECORD_FIELDS("Localization.RawData", ObjNypeNames, JsonData)
};

}  // namespace Localization
