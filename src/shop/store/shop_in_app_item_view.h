/*
 * Holds one pack's data and the widgets that show it; the template sets the widgets, and `Init`
 * then fills them.
 */
#pragma once

#include "core/balance/shop_rows.h"
#include "core/game.h"

class Image;
namespace Localization {
class TextLocalization;
}

// The card of one crystal pack, which buys it when pressed.
class ShopInAppItemView : public ViewBase<Game> {
public:
    void Init(const ShopInAppBonusesData& pack);
    const ShopInAppBonusesData& Pack() const { return _pack; }
    void OnPressed() const;

    Image* Icon = nullptr;
    Localization::TextLocalization* Caption = nullptr;
    Localization::TextLocalization* Amount = nullptr;
    Localization::TextLocalization* Price = nullptr;

private:
    // The card's own copy, read again at each refresh and each press.
    ShopInAppBonusesData _pack;
};
