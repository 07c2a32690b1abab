/*
 * Builds the cards of the shop's items and registers them under the template names that the view
 * classes hold. The coin, heart and crystal cards share one builder and differ in name and colour,
 * while the bonus card has a builder of its own. A builder creates the objects and hands their
 * pointers to the view; the item's data comes later. The views use these pointers without a null
 * check, so each has to be set here.
 */
#include "shop/items/shop_item_templates.h"

#include "engine/scene/templates.h"
#include "shell/cards/reward_view.h"
#include "shell/kit/effects.h"
#include "shop/items/money_boost_all_icon_view.h"
#include "shop/items/shop_bonus_item_view.h"
#include "shop/items/shop_item_view.h"
#include "shop/screen/shop_card.h"

namespace {

constexpr TextStyle TAG_STYLE = TextStyles::FIGURE.Sized(42);

// The card switches the view's own object by item type, and the view switches the pill below it by
// multiplier. With two objects, neither overwrites the other's decision.
MoneyBoostAllIconView& addMoneyBoostTag(GameObject& window) {
    auto& view = AddObject(window, {{}, {}, "MoneyBoostAll", Anchors::BOTTOM}).Add<MoneyBoostAllIconView>();
    view.TagGO = &AddPill(view.Object(), {{}, {320, ShopLayout::TAG.Size.Y}}).Object().Hidden();
    GameObject& row = AddRow(*view.TagGO, {}, 12);
    view.PrevValue = &AddValue(row, {{}, {110, 50}, "PrevValue"}, TAG_STYLE).Between({}, "x");
    AddImage(row, {{}, {44, 44}, "Arrow"}, "arrow_right");
    view.NextValue =
        &AddValue(row, {{}, {110, 50}, "NextValue"}, TAG_STYLE.Colored(Palette::GO_SHADE)).Between({}, "x");
    return view;
}

void addItemPictures(ShopItemView& view, GameObject& window, Color color) {
    AddImage(window, {{}, {340, 340}}, "rays", color);
    // Starts hidden and without a picture; the view supplies both when the item is for a single
    // animal.
    view.Pet = &AddImage(window, {{-54, -20}, {244, 244}, "Pet"}, {});
    view.Pet->Object().Hidden();
    // The icon gets a parent of its own: beside a pet the view moves and zooms that parent, while
    // the float effect works on the icon itself.
    view.Icon = &AddImage(AddObject(window), ShopLayout::ICON, {});
    MakeFloat(view.Icon->Object());

    GameObject& tag = AddPill(window, ShopLayout::TAG).Object();
    // The view hides the tag through the text's parent, so the text has to stay a direct child of
    // the pill.
    view.Tag = &AddValue(tag, {{}, {190, 50}}, TAG_STYLE);
    view.MoneyBoostAll = &addMoneyBoostTag(window);
}

void buildItemCard(GameObject& root, Color color) {
    auto& view = root.Add<ShopItemView>();
    const ShopCard card = MakeShopCard(root, color);
    // `OnStart` hooks up `Body` and `Submit`, so both have to be set before the view starts.
    view.Body = &card.Body;
    root.AddChild().Add<RewardView>();
    addItemPictures(view, card.Window, color);
    view.Caption = &AddLabel(card.Card, ShopLayout::CAPTION, ShopLayout::CAPTION_STYLE);

    const PriceButton submit = AddPriceButton(card.Card, ShopLayout::SUBMIT, "coin");
    view.Submit = &submit.Control;
    // The coin given above is only a start; `showPrice` sets the picture of the currency that the
    // item costs.
    view.PriceIcon = &submit.Price.Icon;
    view.Price = &submit.Price.Value;
    // Put on the button's face and not beside the price, because a free item hides the price's
    // parent and shows this label.
    view.FreeLabel = &AddLabel(submit.Control.Face(), {{0, 5}, {290, 70}, "Free"},
                               TextStyles::OUTLINED.OneLine(), "0.Common.Free");
}

void buildBonusItemCard(GameObject& root) {
    auto& view = root.Add<ShopBonusItemView>();
    const ShopCard card = MakeShopCard(root, Palette::PACKAGE);
    view.Body = &card.Body;
    view.DescriptionText = &AddValue(card.Window, {{}, {320, 300}, "Description"}, ShopLayout::CAPTION_STYLE);
    // Each currency has a row of its own, 90 apart, since this card lists all three prices instead
    // of picking one.
    view.SoftCostText = &AddAmount(card.Card, {{0, -90}, {320, 64}, "SoftCost"}, "coin").Value;
    view.HardCostText = &AddAmount(card.Card, {{0, -180}, {320, 64}, "HardCost"}, "crystal").Value;
    view.ResetCostText = &AddAmount(card.Card, {{0, -270}, {320, 64}, "ResetCost"}, "heart").Value;
}

}  // namespace

void RegisterShopItemTemplates(Templates& templates) {
    const auto add = [&templates](std::string_view name, Color color) {
        // The colour is captured by value, since the stored builder can run after this call has
        // ended.
        templates.Register(std::string(name), [color](GameObject& root) { buildItemCard(root, color); });
    };
    add(ShopItemView::SOFT_ITEM_BACK, Palette::COIN);
    add(ShopItemView::RESET_ITEM_BACK, Palette::HEART);
    add(ShopItemView::HARD_ITEM_BACK, Palette::CRYSTAL);
    templates.Register(std::string(ShopBonusItemView::TEMPLATE), buildBonusItemCard);
}
