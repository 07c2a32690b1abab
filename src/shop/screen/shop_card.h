#pragma once

#include "shell/kit/buttons.h"

class ScrollView;

// The measures that the shop's pages and cards share.
namespace ShopLayout {

inline constexpr Vec2 PAGE{1946, 770};

// Four and a half fit a page, so that the cut one shows that the list scrolls.
inline constexpr Vec2 CARD{400, 720};
inline constexpr float WINDOW_HEIGHT = 350;

// On a card's `Card`; `ICON` and `TAG` are on its `Window`.
inline constexpr Spot CAPTION{{0, -124}, {356, 172}, "Caption"};
inline constexpr Spot SUBMIT{{0, -279}, {344, 116}, "Submit"};
inline constexpr Spot ICON{{0, 8}, {280, 280}, "Icon"};
inline constexpr Spot TAG{{}, {230, 68}, "Tag", Anchors::BOTTOM};

inline constexpr TextStyle CAPTION_STYLE = TextStyles::BODY.Sized(38);

}  // namespace ShopLayout

// Makes `page` a sideways list, to whose `Content()` cards are added.
ScrollView& MakeShopList(GameObject& page);

// A card of the shop's lists. All of it is one button, `Body`, which springs in when it comes into view.
struct ShopCard : CardFrame {
    Button& Body;
};

ShopCard MakeShopCard(GameObject& root, Color color, float windowHeight = ShopLayout::WINDOW_HEIGHT);

// The short swell with which a card answers a press. `then` runs when it is over.
void BounceCard(GameObject& card, std::function<void()> then = {});
