/*
 * Queues the dialogs asked for and shows them one at a time, in that order. The `Show` methods
 * only store a name and a function that builds the sheet; the update runs that function once no
 * other sheet is open.
 */
#include "sandbox/sheets/sheet_dialogs.h"

#include "engine/scene/templates.h"
#include "sandbox/sheets/ad_sheet.h"
#include "sandbox/sheets/consent_sheets.h"
#include "sandbox/sheets/friend_picker.h"
#include "sandbox/sheets/sheet.h"

void SheetDialogs::ShowAd(bool isSkippable, YesOrNo watched) {
    // Captures by value, since the sheet is built on a later update, when the caller's arguments
    // are gone.
    const auto build = [=, this](GameObject& root) {
        BuildAdSheet(root, _text, isSkippable).Answered = watched;
    };
    _waiting.push_back({"SampleAd", build});
}

void SheetDialogs::ShowPurchase(std::string title, std::string price, YesOrNo confirmed) {
    const auto build = [=, this](GameObject& root) {
        BuildPurchaseSheet(root, _text, title, price).Answered = confirmed;
    };
    _waiting.push_back({"TestPurchase", build});
}

void SheetDialogs::ShowSignIn(std::string accountName, YesOrNo confirmed) {
    const auto build = [=, this](GameObject& root) {
        BuildSignInSheet(root, _text, accountName).Answered = confirmed;
    };
    _waiting.push_back({"TestSignIn", build});
}

void SheetDialogs::ShowFriendPicker(std::string message, std::vector<Friend> friends, Picked picked) {
    const auto build = [=, this](GameObject& root) {
        // The picks are read at the answer, not when the sheet is built. Cancelling gives an empty
        // list, whatever was ticked.
        FriendPicker::Build(root, _text, message, friends).Answered = [&root, picked](bool confirmed) {
            picked(confirmed ? root.Get<FriendPicker>()->PickedIds() : std::vector<std::string>());
        };
    };
    _waiting.push_back({"FriendPicker", build});
}

void SheetDialogs::OnUpdate(float /*deltaTime*/) {
    // Nothing here resets `_open`: the handle turns empty when the answered sheet is destroyed,
    // and that lets the next one in.
    if (_open || _waiting.empty()) return;
    const Request request = std::move(_waiting.front());
    _waiting.pop_front();
    // Raised for each sheet, so that it also covers objects added since the last one.
    Object().BringToFront();
    _open = &Build(request.Name, Object(), request.Build);
}
