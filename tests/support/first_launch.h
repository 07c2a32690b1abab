#pragma once

#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_container_view.h"

// A first launch asks for this popup in the frame in which the game becomes ready. Withdrawn then, it never
// opens, and no time passes.
inline void SkipFirstSubscriptionOffer() {
    GameView::View().PopUpContainerView->HidePopup("SubscriptionPopup");
}
