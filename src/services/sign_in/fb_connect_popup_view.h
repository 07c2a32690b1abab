#pragma once

#include "shell/popups/pop_up_view.h"

class Templates;

// Asks the player to connect an account, and tells of the first login's reward while that is still to be had.
class FBConnectPopupView : public PopUpView {
public:
    GameObject* TxtFBFirstLogin = nullptr;

protected:
    void OnEnable() override;
    void onSubmitPressed() override;
};

void RegisterSignInTemplates(Templates& templates);
