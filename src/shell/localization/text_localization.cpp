/*
 * Each new key and each change of language ends in `Refresh`, which sets the font, looks the key
 * up, fills the placeholders and hands the result to the widget. A key set while the component is
 * disabled is kept, and `OnEnable` shows it.
 */
#include "shell/localization/text_localization.h"

#include "engine/widgets/text.h"
#include "shell/localization/localization_manager.h"

namespace Localization {

void TextLocalization::OnCreate() {
    LocalizationManager::Instance().OnChangeLocale.Add(*this, &TextLocalization::Refresh);
}

void TextLocalization::SetKey(std::string_view key) {
    if (key == _key) return;
    _key = key;
    Refresh();
}

void TextLocalization::SetKeyVariant(std::string_view key) {
    if (key == _keyVariant) return;
    _keyVariant = key;
    Refresh();
}

TextLocalization& TextLocalization::Fill(std::string placeholder, std::function<std::string()> value) {
    // Only stored here: the text on screen changes at the next `Refresh`.
    _placeholders.push_back({std::move(placeholder), std::move(value)});
    return *this;
}

// A hidden text waits until it is enabled: what its placeholders read may not exist before then.
void TextLocalization::Refresh() {
    if (!IsEnabled()) return;
    const bool chinese = LocalizationManager::Instance().CurrentLocalization() == Language::Chinese;
    _text.SetFace(chinese ? FontFace::Chinese : FontFace::Rounded);

    const std::string& key = _keyVariant.empty() ? _key : _keyVariant;
    if (key.empty()) return;
    std::string text = Localize(key);
    for (const Placeholder& placeholder : _placeholders) {
        // `Value` is called only if the text has its mark. Placeholders run in the order they were
        // added, so one value may bring in the mark of a later one.
        if (text.find(placeholder.Mark) == std::string::npos) continue;
        text = Filled(std::move(text), placeholder.Mark, placeholder.Value());
    }
    _text.SetText(PostProcessText ? PostProcessText(std::move(text)) : text);
}

}  // namespace Localization
