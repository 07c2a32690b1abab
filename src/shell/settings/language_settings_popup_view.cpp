/*
 * Sets the language when a choice is tapped and marks the one in force. `AddChoice` and
 * `SetDebugChoice` fill the popup while it is built, `choose` applies a tap, and `markCurrent`
 * sets the marks from the manager's state, of which this view keeps no copy.
 */
#include "shell/settings/language_settings_popup_view.h"

#include "shell/audio/audio_manager.h"
#include "shell/localization/localization_manager.h"
#include "shell/widgets/selectable.h"

using Localization::Language;
using Localization::LocalizationManager;

void LanguageSettingsPopupView::AddChoice(Selectable& button, Language language) {
    _choices.push_back({&button, language});
    button.OnClick.Add(*this, [this, language] { choose(language, false); });
}

void LanguageSettingsPopupView::SetDebugChoice(Selectable& button) {
    _debugChoice = &button;
    // Keeps the current language, read at the time of the tap, and only turns on the display of
    // keys.
    button.OnClick.Add(*this,
                       [this] { choose(LocalizationManager::Instance().CurrentLocalization(), true); });
}

void LanguageSettingsPopupView::ShowMessage() {
    markCurrent();
    PopUpView::ShowMessage();
}

void LanguageSettingsPopupView::choose(Language language, bool showsKeys) {
    PlaySoundEffect(Sounds::BUTTON_TAP);
    LocalizationManager::Instance().UseKeyAsValue = showsKeys;
    LocalizationManager::Instance().SetCurrentLocalization(language);
    markCurrent();
}

void LanguageSettingsPopupView::markCurrent() {
    const LocalizationManager& manager = LocalizationManager::Instance();
    for (const Choice& choice : _choices)
        choice.Control->SetSelected(!manager.UseKeyAsValue &&
                                    choice.Language == manager.CurrentLocalization());
    // Not optional: `SetDebugChoice` must have run before the first showing, even where the
    // control is hidden.
    _debugChoice->SetSelected(manager.UseKeyAsValue);
}
