#pragma once

#include "shell/popups/pop_up_view.h"

class ValueText;

// Offers the short-term bonus: for an ad, or free while the tutorial is teaching it. It stays open under the
// ad, and the controller closes it when the bonus begins.
class STBStartPopupView : public PopUpView {
public:
    void ShowMessage() override;

protected:
    void onSubmitPressed() override;
    void onClosePressed() override;
};

// Shows what the short-term bonus brought in. However it is closed, that ends the bonus.
class STBFinishPopUpView : public PopUpView {
public:
    void ShowMessage() override;

    ValueText* Profit = nullptr;

protected:
    void onSubmitPressed() override;
    void hide() override;
};
