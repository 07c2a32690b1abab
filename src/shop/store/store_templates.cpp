/*
 * Builds the crystal pack's card and the popups around buying, and registers them by name so that
 * they can be made on demand. The builders create the widgets, hand their addresses to the view,
 * and attach callbacks that read the view later, when its data is known. One card builder serves
 * both the shop and the popup that offers more crystals.
 */
#include "shop/store/store_templates.h"

#include "core/numbers/decimal.h"
#include "engine/scene/templates.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/popup_frame.h"
#include "shop/offers/hot_offer_templates.h"
#include "shop/offers/subscription_template.h"
#include "shop/screen/shop_card.h"
#include "shop/store/buy_more_crystals_popup_view.h"
#include "shop/store/shop_in_app_item_view.h"
#include "shop/store/store_price.h"
#include "shop/store/thank_you_popup_view.h"

namespace {

// `amountKey` is the text around the number, which differs between the shop and the popup. The
// card is complete only after `ShopInAppItemView::Init` has given it a pack.
ShopInAppItemView& makePackCard(GameObject& root, std::string_view amountKey) {
    auto& view = root.Add<ShopInAppItemView>();
    const ShopCard card = MakeShopCard(root, Palette::CRYSTAL);
    // This picture holds the place until `Init` picks the one for the pack.
    view.Icon = &AddImage(card.Window, {{0, 10}, {322, 276}, "Icon"}, "crystal_pack_1");
    AddTwinkles(card.Window, {{}, {280, 240}});
    view.Caption = &AddLabel(card.Card, ShopLayout::CAPTION, ShopLayout::CAPTION_STYLE);

    GameObject& tag = AddPill(card.Window, {{}, {300, 76}, "Amount", Anchors::BOTTOM}).Object();
    GameObject& row = AddRow(tag, {}, 10);
    AddImage(row, {{}, {52, 52}}, "crystal");
    view.Amount =
        &AddLabel(row, {{}, {200, 56}}, TextStyles::FIGURE.Sized(44), amountKey).Fill("<Number>", [&view] {
            return Decimal::General(view.Pack().HardCurrency);
        });

    // The label starts without a text, as `ShowStorePrice` gives it one.
    const TextButton submit = AddButton(card.Card, ShopLayout::SUBMIT, {});
    view.Price = &submit.Label;
    ShowStorePrice(submit.Label, [&view] { return view.Pack().StoreId; });
    // The body and the price button do the same, so a press on either one buys the pack.
    for (Button* button : {&card.Body, &submit.Control})
        button->OnClick.Add(view, &ShopInAppItemView::OnPressed);
    return view;
}

// The text, the picture and the shop button share a column on the left, and a pack's card fills
// the right side.
void buildBuyMoreCrystalsPopup(GameObject& root) {
    constexpr float COLUMN_X = -250;
    auto& view = BuildPopup<BuyMoreCrystalsPopupView>(root, {.Title = "BuyMoreCrystals.Title",
                                                             .Picture = "crystals_picture",
                                                             .Message = "BuyMoreCrystals.Text",
                                                             .Submit = "BuyMoreCrystals.Button",
                                                             .SubmitIcon = "shop",
                                                             .SubmitFace = Faces::BLUE,
                                                             .Size{1440, 960}});
    view.Message->Object().Sized(780, 220);
    // Only X is changed, so the parts keep the heights that the popup's frame gave them.
    for (GameObject* part : {&view.MessageImage->Object(), &view.Message->Object(), &view.Submit->Object()})
        part->Position.X = COLUMN_X;
    // The view keeps the card, since the pack to offer is not known while the popup is being
    // built.
    view.MakeIAP = &makePackCard(AddObject(*view.Panel, {{420, -50}, {}, "MakeIAP"}),
                                 "11.2.1_Shop_Hard_buy_more_crystals.OfferText");
}

void buildThankYouPopup(GameObject& root) {
    const auto& view = BuildPopup<ThankYouPopupView>(
        root, {"ThankYou.Title", "thankful_bunny", "ThankYou.Text", "ThankYou.Button"});
    // Placed on the panel, so the confetti belongs to the popup and goes with it.
    AddConfetti(*view.Panel, {{0, 150}, {300, 60}}, true);
}

}  // namespace

void RegisterStoreTemplates(Templates& templates) {
    // Wrapped because `makePackCard` also needs the text key, which a template's builder is not
    // given.
    templates.Register("ShopItem_inapp", [](GameObject& root) { makePackCard(root, "CrystalPack.Amount"); });
    templates.Register("BuyMoreCrystalsPopup", buildBuyMoreCrystalsPopup);
    templates.Register("ThankYouPopup", buildThankYouPopup);
    templates.Register("HotOfferPopup", BuildHotOfferPopup);
    templates.Register("HotOfferPetPopup", BuildHotOfferPetPopup);
    templates.Register("SubscriptionPopup", BuildSubscriptionPopup);
}

void BuildOfferButtons(GameView& view) {
    BuildHotOfferButton(view);
    // The subscription button already exists on the main view and is only fitted out here.
    BuildSubscriptionButton(view.SubscriptionButton->Object());
}
