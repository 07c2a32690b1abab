#pragma once

#include <string_view>

#include "core/balance/shop_rows.h"
#include "core/game.h"

class Button;
class Image;
class MoneyBoostAllIconView;
class ValueText;
namespace Localization {
class TextLocalization;
}

// The card of one shop item: its icon, its pet if it is for one only, its caption and its price. It cannot
// be pressed while coins or hearts fall short; too few crystals lead to the offer of more.
class ShopItemView : public ViewBase<Game> {
public:
    // The templates of the coin, heart and crystal tabs.
    static constexpr std::string_view SOFT_ITEM_BACK = "ShopItem";
    static constexpr std::string_view RESET_ITEM_BACK = "ShopItem_red";
    static constexpr std::string_view HARD_ITEM_BACK = "ShopItem_blue";

    void Init(const ShopBonusesData& item);
    void Refresh();
    void RemoveFromList();

    int Id() const { return _item.Id; }

    Button* Body = nullptr;
    Button* Submit = nullptr;
    Image* Icon = nullptr;
    Image* Pet = nullptr;
    ValueText* Tag = nullptr;
    MoneyBoostAllIconView* MoneyBoostAll = nullptr;
    Localization::TextLocalization* Caption = nullptr;
    Image* PriceIcon = nullptr;
    ValueText* Price = nullptr;
    Localization::TextLocalization* FreeLabel = nullptr;

protected:
    void OnStart() override;
    void OnUpdate(float /*deltaTime*/) override { Refresh(); }

private:
    void showPictures();
    void showPrice();
    bool isWithinReach() const;
    void onPressed();

    // A copy, since the catalogue is replaced when a cloud save is taken over.
    ShopBonusesData _item;
};
