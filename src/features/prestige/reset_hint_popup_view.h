#pragma once

#include "shell/popups/pop_up_view.h"

class ValueText;

// Explains the hearts: what each adds to the income, and what all of them do.
class ResetHintPopupView : public PopUpView {
public:
    void ShowMessage() override;

    ValueText* SlotPersent = nullptr;
    ValueText* TotalPersent = nullptr;

protected:
    void onClosePressed() override;
};
