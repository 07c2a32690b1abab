#pragma once

#include <vector>

#include "core/config/language.h"
#include "shell/popups/pop_up_view.h"

class Selectable;

// The choice of language, which takes effect at once. Development builds can also show the texts' keys.
class LanguageSettingsPopupView : public PopUpView {
public:
    void AddChoice(Selectable& button, Localization::Language language);
    void SetDebugChoice(Selectable& button);

    void ShowMessage() override;

private:
    struct Choice {
        Selectable* Control;
        Localization::Language Language;
    };

    void choose(Localization::Language language, bool showsKeys);
    void markCurrent();

    std::vector<Choice> _choices;
    Selectable* _debugChoice = nullptr;
};
