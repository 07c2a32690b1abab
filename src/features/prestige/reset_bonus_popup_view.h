#pragma once

#include "shell/popups/pop_up_view.h"

class ValueText;

// Ends a prestige: it starts the new run, shows the bonus that the hearts now give, and closes by itself.
class ResetBonusPopupView : public PopUpView {
public:
    void ShowMessage() override;

    ValueText* PersentBonus = nullptr;

private:
    Routine close();
};
