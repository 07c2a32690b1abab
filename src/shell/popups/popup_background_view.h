#pragma once

#include "core/events/popup_events.h"
#include "engine/input/pointer_target.h"

// The dark backdrop behind popups. A tap on it is broadcast, so that those that want to may close.
class PopupBackgroundView : public PointerTarget {
public:
    bool TakesTaps() const override { return true; }
    void OnPointerClick() override { Broadcast(PopupEvents::POPUP_BACKGROUND_CLICKED); }
};
