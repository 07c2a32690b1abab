#pragma once

#include "core/game.h"

class Switch;
class Text;

// The shop's settings page. It does nothing itself: each control tells the feature that owns its action.
class SettingsView : public ViewBase<Game> {
public:
    void onSyncProgressPressed();
    void onLogoutPressed();

    Switch* Music = nullptr;
    Switch* Sounds = nullptr;
    GameObject* LogoutFacebookGO = nullptr;
    Text* UserIdTxt = nullptr;

protected:
    void OnUpdate(float deltaTime) override;

private:
    void showUserId();
};

void BuildSettingsPanel(GameObject& page);
