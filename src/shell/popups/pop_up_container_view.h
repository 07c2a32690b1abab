#pragma once

#include <string>
#include <vector>

#include "core/game.h"

class PopUpView;

// Makes one popup for each template the first time it is asked for, and keeps it. There is no queue: several
// may be open at once, and each closes by itself.
class PopUpContainerView : public ViewBase<Game> {
public:
    // A new popup opens in the next frame, a known one at once. It keeps the submit event of its first
    // showing.
    void ShowPopup(std::string_view name, Event<> submitEvent, std::string_view messageKey);

    void HidePopup(std::string_view name);
    void HideAll();
    void DestroyPopup(std::string_view name);

    // Open, or about to open in the next frame.
    bool IsDisplayed(std::string_view name) const;
    bool IsAnyDisplayed() const;

    bool IsAnyOpen() const;

private:
    struct PopUp {
        std::string Name;
        PopUpView* View;
        bool IsAwaited;
    };

    PopUp* find(std::string_view name);
    Routine showNextFrame(std::string name);

    std::vector<PopUp> _popUpList;
};
