#pragma once

#include <string>

#include "core/events/game_events.h"
#include "core/model/game_model.h"

// Marks a point at which an interstitial may be shown. Every third one is, to those who get them at all.
inline void RequestInterstitial(const std::string& placement) {
    ++GameModel::Model().InterstitialsPopupCounter;
    Broadcast(GameEvents::SHOW_INTERSTITIAL, placement);
}
