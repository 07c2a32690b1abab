#pragma once

#include <string_view>
#include <vector>

#include "core/game.h"

class SlotHintView;
struct UnitNuberBonusData;

// The stack of toasts. A new one appears at the top in the frame after it was asked for and pushes the others
// down; a fourth makes the oldest leave early. While the shop shows, its tabs take that corner: the toasts
// then keep to the strip above the tabs, one at a time, shrunk if the strip is narrow.
class SlotHintContainerView : public ViewBase<Game> {
public:
    void ShowSlotHint(int animalId, const UnitNuberBonusData& milestone);
    void ShowCurrencyHint(std::string_view templateName, std::string_view message);
    void ShowHint(std::string_view templateName);

protected:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;

private:
    void keepAboveShopTabs();
    SlotHintView* makeHint(std::string_view templateName);
    Routine showHint(SlotHintView* hint);

    std::vector<Handle<SlotHintView>> _hints;  // oldest first
    Vec2 _home;
};
