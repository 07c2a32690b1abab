/*
 * Opens, hides and destroys popups by name and keeps those it has built in _popUpList. A first
 * request builds the popup and marks it awaited, and showNextFrame opens it a frame later unless
 * the mark has been cleared by then. Pointers from find lead into the list and are good only until
 * it changes.
 */
#include "shell/popups/pop_up_container_view.h"

#include <algorithm>
#include <utility>

#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "shell/popups/pop_up_view.h"

void PopUpContainerView::ShowPopup(std::string_view name, Event<> submitEvent, std::string_view messageKey) {
    if (PopUp* known = find(name)) {
        known->View->MessageLocalizationKey = messageKey;
        // An awaited popup is left to showNextFrame. Two requests in its first frame thus open it
        // once, with the second message key.
        if (!known->IsAwaited) known->View->ShowMessage();
        return;
    }
    GameObject* made = Instantiate(name, Object());
    // Without an object nothing is listed, so the next request tries the template again.
    if (!made) return;
    auto* view = made->Get<PopUpView>();
    view->CallBackEvent = submitEvent;
    view->MessageLocalizationKey = messageKey;
    _popUpList.push_back({std::string(name), view, true});
    // The routine gets its own copy of the name, since the caller's view may not outlive this
    // call.
    StartRoutine(showNextFrame(std::string(name)));
}

Routine PopUpContainerView::showNextFrame(std::string name) {
    co_await NextFrame();
    // Looked up again after the wait, because the list may have grown or lost this popup in the
    // meantime.
    PopUp* popup = find(name);
    if (popup && std::exchange(popup->IsAwaited, false)) popup->View->ShowMessage();
}

void PopUpContainerView::HidePopup(std::string_view name) {
    PopUp* popup = find(name);
    if (!popup) return;
    // Cleared even if the popup is not open yet, which calls off an opening due in the next frame.
    popup->IsAwaited = false;
    if (popup->View->IsOpen()) popup->View->Hide();
}

// The count is taken once, so popups added during the pass are not visited. Each name is copied
// because a growing list would move the original.
void PopUpContainerView::HideAll() {
    // By index, since a popup may open another as it closes.
    for (std::size_t i = 0, count = _popUpList.size(); i < count; ++i)
        HidePopup(std::string(_popUpList[i].Name));
}

// The next request for this name builds a new popup, which then takes that request's submit event.
void PopUpContainerView::DestroyPopup(std::string_view name) {
    PopUp* popup = find(name);
    if (!popup) return;
    popup->View->Object().Destroy();
    std::erase_if(_popUpList, [name](const PopUp& known) { return known.Name == name; });
}

bool PopUpContainerView::IsDisplayed(std::string_view name) const {
    return std::any_of(_popUpList.begin(), _popUpList.end(), [name](const PopUp& popup) {
        return popup.Name == name && (popup.IsAwaited || popup.View->IsOpen());
    });
}

bool PopUpContainerView::IsAnyDisplayed() const {
    return std::any_of(_popUpList.begin(), _popUpList.end(),
                       [](const PopUp& popup) { return popup.IsAwaited || popup.View->IsOpen(); });
}

// Leaves out awaited popups, unlike IsAnyDisplayed.
bool PopUpContainerView::IsAnyOpen() const {
    return std::ranges::any_of(_popUpList, [](const PopUp& popup) { return popup.View->IsOpen(); });
}

PopUpContainerView::PopUp* PopUpContainerView::find(std::string_view name) {
    const auto found = std::find_if(_popUpList.begin(), _popUpList.end(),
                                    [name](const PopUp& popup) { return popup.Name == name; });
    return found == _popUpList.end() ? nullptr : &*found;
}
