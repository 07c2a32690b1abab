#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/config/language.h"
#include "engine/events/signal.h"
#include "engine/scene/component.h"
#include "shell/localization/localization_data.h"

namespace Localization {

// Looks texts up by key in the current language, and tells whoever shows one when that changes. It is made
// with the preloader and survives into the game.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    // The key itself, and an error in the log, when there is no such text.
    std::string GetLocalizedValue(std::string_view key) const;

    Language CurrentLocalization() const { return _currentLocalization; }
    void SetCurrentLocalization(Language language);

    // Keeps the current language for the next launch's preloader.
    void StoreLocale() const;

    bool IsReady() const { return _isReady; }
    void LoadLocalization();
    void UpdateAll() { OnChangeLocale.Invoke(); }

    // For development: texts fetched from elsewhere replace the resource, and `parseJSONData` shows them too.
    static void saveData(const RawData& sheets);
    void parseJSONData(const RawData& sheets);
    static void onDataLoadFailed(std::string_view response);

    Signal<> OnChangeLocale;

    // For development: every lookup gives its key.
    bool UseKeyAsValue = false;

protected:
    void OnStart() override;

private:
    void apply(const RawData& data);

    std::map<std::string, LocalizationData, std::less<>> _dictionary;
    Language _currentLocalization = Language::English;
    bool _isReady = false;
};

}  // namespace Localization

// The text of `key` in the current language.
std::string Localize(std::string_view key);

// `text` with every `placeholder`, such as "<price>", replaced.
std::string Filled(std::string text, std::string_view placeholder, std::string_view value);
