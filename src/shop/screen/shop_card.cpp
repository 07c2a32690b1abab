/*
 * Makes the lists and cards of the shop's pages, with their entrance and press motions.
 */
#include "shop/screen/shop_card.h"

#include "engine/motion/animator.h"
#include "engine/motion/tweener.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"

ScrollView& MakeShopList(GameObject& page) {
    auto& list = page.Add<ScrollView>();
    list.Content().Add<Layout>(Layout::Rules{.Spacing = {26, 0}, .Padding = {44, 0}});
    return list;
}

ShopCard MakeShopCard(GameObject& root, Color color, float windowHeight) {
    root.Sized(ShopLayout::CARD);
    const CardFrame frame = AddCard(root, {{}, ShopLayout::CARD}, color, windowHeight);
    // OutBack swings past 1 before settling, which makes the spring.
    root.Add<Animator>().Add("ShowUp").Keys(root, Channel::Scale, {{0, 0.82F}, {0.25F, 1, Ease::OutBack}});

    auto& body = root.Add<Button>(&frame.Card);
    // Keeps the card in full colour while it cannot be pressed.
    body.GreysOut = false;
    return {frame, body};
}

void BounceCard(GameObject& card, std::function<void()> then) {
    constexpr float SWELL = 1.1F;
    constexpr float SECONDS = 0.05F;
    // Grows to 1.1 and back, 0.05 s each way, so `then` runs after 0.1 s.
    Tweener::Sequence(card)
        .Append(Tweener::Scale(card, SWELL, SECONDS))
        .Append(Tweener::Scale(card, 1, SECONDS).OnComplete(std::move(then)));
}
