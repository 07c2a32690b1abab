#pragma once

#include "core/events/shop_events.h"
#include "core/model/game_model.h"

// The book on the shelf, which opens the encyclopedia.
class WikiBookView : public ViewBase<Game> {
public:
    void onPressed() {
        const GameModel& model = Model();
        if (model.IsShortTermBonusActive || model.IsEditModeActive || model.IsResetSlotsModeActive) return;
        Broadcast(ShopEvents::SHOW_WIKI);
    }
};
