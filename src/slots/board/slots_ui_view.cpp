/*
 * Calls ShowSlots or HideSlots only when "displayed" and "shop open" are no longer opposites.
 */
#include "slots/board/slots_ui_view.h"

#include "core/model/game_model.h"
#include "shell/main_view/game_view.h"

void SlotsUIView::OnUpdate(float /*deltaTime*/) {
    if (_isDisplayed != Model().IsShopActive) return;
    _isDisplayed = !_isDisplayed;
    _isDisplayed ? View().ShowSlots() : View().HideSlots();
}
