#pragma once

#include <string>

#include "core/events/popup_events.h"
#include "core/game.h"

class Animator;
class Button;
class Image;
namespace Localization {
class TextLocalization;
}

// The base of every popup. It hides the main screen while it is open and, when submitted, broadcasts the
// event that its opener named. Its object is hidden from the start, so `ShowMessage` is the place to fill it:
// `OnStart` only runs after the first showing.
class PopUpView : public ViewBase<Game> {
public:
    virtual void ShowMessage() { show(); }
    void Hide() { hide(); }
    bool IsOpen() const;

    Event<> CallBackEvent = PopupEvents::DO_NOTHING;

    // Replaces the template's own message while it is not empty.
    std::string MessageLocalizationKey;

    // An automatic popup ignores taps on the backdrop.
    bool Automatic = false;

    // Handed over by `BuildPopup`; all but the first two may be absent.
    Animator* Motion = nullptr;
    GameObject* Panel = nullptr;
    Localization::TextLocalization* Title = nullptr;
    Localization::TextLocalization* Message = nullptr;
    Image* MessageImage = nullptr;
    Button* Submit = nullptr;
    Localization::TextLocalization* SubmitText = nullptr;
    Image* SubmitIcon = nullptr;
    Button* Close = nullptr;

protected:
    void OnUpdate(float deltaTime) override;
    void OnDisable() override;

    // The pause that an automatic popup may make before it listens.
    virtual Routine ListenersRoutine();

    // Called in pairs, around each time the popup is open.
    virtual void addListeners();
    virtual void removeListeners();

    virtual void onSubmitPressed();
    virtual void onClosePressed() { hide(); }
    virtual void onPopupBackgroundClicked();

    void show();
    virtual void hide();

private:
    bool _isListening = false;
    bool _coversDashboard = false;  // it opened over a popup that shows the currency counters
};
