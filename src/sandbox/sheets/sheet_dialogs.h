#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "sandbox/sheets/sheet_parts.h"
#include "sandbox/support/dialogs.h"

// Shows the stand-ins' dialogs as sheets over everything else. Their roots are named "SampleAd",
// "TestPurchase", "TestSignIn" and "FriendPicker".
class SheetDialogs : public Component, public Dialogs {
public:
    explicit SheetDialogs(TextLookup text) : _text(std::move(text)) {}

    void ShowAd(bool isSkippable, YesOrNo watched) override;
    void ShowPurchase(std::string title, std::string price, YesOrNo confirmed) override;
    void ShowSignIn(std::string accountName, YesOrNo confirmed) override;
    void ShowFriendPicker(std::string message, std::vector<Friend> friends, Picked picked) override;

protected:
    void OnUpdate(float deltaTime) override;

private:
    struct Request {
        std::string Name;
        std::function<void(GameObject& root)> Build;
    };

    TextLookup _text;
    std::deque<Request> _waiting;
    Handle<GameObject> _open;
};
