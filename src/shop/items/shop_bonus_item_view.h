#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/numbers/big_double.h"
#include "engine/mvc/mvc.h"

class Button;
class ValueText;

// A plain card for trying an item out: its description and all three prices, as they are. It can be pressed
// while the player could pay them all, and then goes away. The shop's own lists use `ShopItemView`.
class ShopBonusItemView : public ViewBase<Game> {
public:
    static constexpr std::string_view TEMPLATE = "ShopBonusItem";

    std::uint32_t Id = 0;
    std::string Description;
    Big::BigDouble BigSoftCost;
    double HardCost = 0;
    double ResetCost = 0;

    Button* Body = nullptr;
    ValueText* DescriptionText = nullptr;
    ValueText* SoftCostText = nullptr;
    ValueText* HardCostText = nullptr;
    ValueText* ResetCostText = nullptr;

protected:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
};
