#pragma once

#include "core/game.h"

// Keeps the nine slot views hidden while the shop is open.
class SlotsUIView : public ViewBase<Game> {
protected:
    void OnUpdate(float deltaTime) override;

private:
    bool _isDisplayed = false;
};
