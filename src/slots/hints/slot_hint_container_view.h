#pragma once

#include <string_view>
#include <vector>

#include "core/game.h"

class SlotHintView;
struct UnitNuberBonusData;

// The stack of toasts. A new one appears at the top in the frame after it was asked for and pushes the others
// down; a fourth makes the oldest leave early.
class SlotHintContainerView : public ViewBase<Game> {
public:
    void ShowSlotHint(int animalId, const UnitNuberBonusData& milestone);
    void ShowCurrencyHint(std::string_view templateName, std::string_view message);
    void ShowHint(std::string_view templateName);

private:
    SlotHintView* makeHint(std::string_view templateName);
    Routine showHint(SlotHintView* hint);

    std::vector<Handle<SlotHintView>> _hints;  // oldest first
};
