#pragma once

#include "core/model/game_model.h"
#include "shell/popups/pop_up_view.h"
#include "shell/widgets/value_text.h"

// Tells how many crystals come for free, and how often.
class FreeCristalsPopupView : public PopUpView {
public:
    void ShowMessage() override {
        Number->SetInteger(Model().FreeCrystalsNum);
        show();
    }

    ValueText* Number = nullptr;
};
