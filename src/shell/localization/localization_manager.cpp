/*
 * Reads the texts' sheet into a dictionary by key and answers lookups from it in the current
 * language. At start the resource is loaded first and the language set after it, which fires
 * `OnChangeLocale` and makes the enabled `TextLocalization` components look their texts up again.
 * Until a load has succeeded, a lookup gives back its key.
 */
#include "shell/localization/localization_manager.h"

#include <optional>

#include "engine/engine.h"
#include "platform/files/files.h"
#include "platform/files/resources.h"
#include "platform/files/settings.h"
#include "platform/formats/json.h"
#include "platform/formats/nrbf.h"
#include "platform/system/device.h"
#include "platform/system/log.h"

namespace Localization {
namespace {

constexpr std::string_view TEXTS_RESOURCE = "localization";

const std::string* columnOf(const LocalizationData& row, Language language) {
    switch (language) {
        case Language::English: return &row.English;
        case Language::French: return &row.French;
        case Language::German: return &row.German;
        case Language::Russian: return &row.Russian;
        case Language::Spanish: return &row.Spanish;
        case Language::Chinese: return &row.Chinese;
    }
    // Reached by a value that has no case above, such as one cast from a stray number;
    // `GetLocalizedValue` then shows the key.
    return nullptr;
}

}  // namespace

void LocalizationManager::OnStart() {
    LoadLocalization();
    const Platform& host = Engine::Get().Host();
    const Language fallback = host.Device.SystemLanguage() == "ru" ? Language::Russian : Language::English;
    // A stored language without texts, which another build may have left, would show every key.
    const std::optional<int> stored = host.Settings.GetInt(LOCALE_SETTING);
    const bool isStoredKnown = stored && HasTexts(Language{*stored});
    SetCurrentLocalization(isStoredKnown ? Language{*stored} : fallback);
}

void LocalizationManager::LoadLocalization() {
    try {
        apply(Nrbf::Read<RawData>(Engine::Get().Host().Resources.Load(TEXTS_RESOURCE).value_or("")));
    } catch (const FormatError&) {
        Log::Error("Localization load failed. Try to reload data from the cloud service.");
    }
}

void LocalizationManager::saveData(const RawData& sheets) {
    WriteFileAtomically(Engine::Get().Host().Resources.PathOf(TEXTS_RESOURCE), Nrbf::Write(sheets));
}

void LocalizationManager::parseJSONData(const RawData& sheets) {
    saveData(sheets);
    apply(sheets);
}

void LocalizationManager::onDataLoadFailed(std::string_view response) {
    Log::Error("Localization data loading failed with response: {}", response);
}

void LocalizationManager::apply(const RawData& data) {
    // Names and rows pair up by index, so the shorter list sets the end and an entry without a
    // partner is skipped.
    for (std::size_t i = 0; i < data.ObjNypeNames.size() && i < data.JsonData.size(); ++i) {
        if (data.ObjNypeNames[i] != INGAME_SHEET) continue;
        // Cleared only once the sheet is found: data without it leaves the earlier texts in place.
        _dictionary.clear();
        for (LocalizationData& row : Json::Read<std::vector<LocalizationData>>(data.JsonData[i])) {
            // The map needs a key of its own, because the row is moved in whole, `Key` included.
            // When a key occurs twice, the first row stays.
            std::string key = row.Key;
            _dictionary.try_emplace(std::move(key), std::move(row));
        }
    }
    _isReady = true;
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    if (!_isReady) return std::string(key);
    const auto row = _dictionary.find(key);
    if (row == _dictionary.end()) {
        Log::Error("Localized text not found. for Key: {}", key);
        return std::string(key);
    }
    // Only a null pointer falls back to the key; a row whose column is empty gives an empty text.
    const std::string* text = UseKeyAsValue ? nullptr : columnOf(row->second, _currentLocalization);
    return text ? *text : std::string(key);
}

void LocalizationManager::SetCurrentLocalization(Language language) {
    _currentLocalization = language;
    // Fires even if the language is the same, so a text drawn before the load gets its words when
    // `OnStart` sets the default again.
    UpdateAll();
}

void LocalizationManager::StoreLocale() const {
    Settings& settings = Engine::Get().Host().Settings;
    // `OnStart` turns this number back into a `Language`, so the enumerators must keep their
    // values from one build to the next.
    settings.SetInt(LOCALE_SETTING, static_cast<int>(_currentLocalization));
    settings.Flush();
}

}  // namespace Localization

std::string Localize(std::string_view key) {
    return Localization::LocalizationManager::Instance().GetLocalizedValue(key);
}

std::string Filled(std::string text, std::string_view placeholder, std::string_view value) {
    // The search goes on behind the inserted value, so a value that contains the placeholder is
    // not filled again. With "<n> of <n>" and "10", the first match is at 0, the search resumes at
    // 2, finds 6 and ends with "10 of 10".
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}
