/*
 * Builds the shop's package page and the notice shown while it is locked. Each card is made in the
 * same steps: its view is added to an object, addPackageCard gives it the frame, picture and
 * caption, and setPackageSubmit connects the button and tells the view where its figure is. The
 * frame and the button both call the view's onPressed. The first place in the row holds two cards,
 * for buying and for opening, and ShopLotteryItemsUpdaterView switches between them.
 */
#include "shop/packages/package_templates.h"

#include "core/model/game_model.h"
#include "shell/kit/effects.h"
#include "shop/packages/package_views.h"
#include "shop/screen/shop_card.h"

namespace {

// Rows of `LotteryHardCurrencyShop`.
constexpr int SMALL_OFFER = 0, SURE_PET_OFFER = 1, LARGE_OFFER = 2;

// What addPackageCard hands on for the later steps to decorate; the references are to objects in
// the scene, not to copies.
struct PackageCardParts {
    ShopCard Frame;
    GameObject& Icon;
    TextLocalization& Caption;
};

PackageCardParts addPackageCard(PackageCardView& view, Color color, std::string_view icon,
                                std::string_view caption) {
    const ShopCard card = MakeShopCard(view.Object(), color);
    // Body refers to the button on the view's object, so its address stays good after the local
    // card is gone.
    view.Body = &card.Body;
    view.Body->OnClick.Add(view, &PackageCardView::onPressed);
    AddImage(card.Window, {{}, {340, 340}}, "rays", color);
    GameObject& picture = AddImage(card.Window, {{0, 10}, {330, 284}, "Icon"}, icon).Object();
    return {card, picture, AddLabel(card.Card, ShopLayout::CAPTION, ShopLayout::CAPTION_STYLE, caption)};
}

void setPackageSubmit(PackageCardView& view, Button& submit, ValueText& figure) {
    view.Submit = &submit;
    view.Figure = &figure;
    submit.OnClick.Add(view, &PackageCardView::onPressed);
}

void addPackagePrice(PackageCardView& view, const PackageCardParts& card, std::string_view currency) {
    const PriceButton button = AddPriceButton(card.Frame.Card, ShopLayout::SUBMIT, currency);
    setPackageSubmit(view, button.Control, button.Price.Value);
    MakeFloat(card.Icon, 6);
}

ValueText& addPackageCount(const PackageCardParts& card) {
    GameObject& tag = AddPill(card.Frame.Window, ShopLayout::TAG).Object();
    return AddAmount(tag, {{}, {190, 50}}, "package", TextStyles::FIGURE.Sized(42)).Value;
}

GameObject& addBuyCard(GameObject& holder) {
    // Hidden until the updater's first update chooses between this card and the other.
    auto& view = holder.AddChild("BuyPackage").Hidden().Add<ShopSoftCurrencyLotteryItemView>();
    addPackagePrice(view, addPackageCard(view, Palette::COIN, "package_pile_1", "PackageShop.Buy"), "coin");
    return view.Object();
}

GameObject& addOpenCard(GameObject& holder) {
    auto& view = holder.AddChild("OpenPackage").Hidden().Add<ShopOpenLotteryView>();
    const PackageCardParts card = addPackageCard(view, Palette::GO, "package_pile_1", "PackageShop.Waiting");
    Wiggle(card.Icon.Add<Animator>().Add("Beckon"), card.Icon).Lasting(1.6F).Looping();
    AddTwinkles(card.Frame.Window, {{}, {300, 280}});
    const TextButton open = AddButton(card.Frame.Card, ShopLayout::SUBMIT, "PackageShop.Open", Faces::YELLOW);
    setPackageSubmit(view, open.Control, addPackageCount(card));
    return view.Object();
}

ShopHardCurrencyLotteryView& addCrystalOffer(GameObject& row, int id) {
    GameObject& root = row.AddChild("PackageOffer_" + std::to_string(id));
    return root.Add<ShopHardCurrencyLotteryView>(id, id == SURE_PET_OFFER);
}

void addSurePetOffer(GameObject& row) {
    auto& view = addCrystalOffer(row, SURE_PET_OFFER);
    const PackageCardParts card =
        addPackageCard(view, Palette::HEART, "package_pile_1", "PackageShop.SurePet");
    // As a child of the icon, the card floats along with it.
    AddImage(card.Icon, {{92, -62}, {170, 170}}, "card").Object().Rotation = -14;
    addPackagePrice(view, card, "crystal");
}

void addPileOffer(GameObject& row, int id, std::string_view icon) {
    constexpr float HEADLINE_ZOOM = 1.4F;
    auto& view = addCrystalOffer(row, id);
    const PackageCardParts card = addPackageCard(view, Palette::PACKAGE, icon, "PackageShop.Pile");
    // Shrinking the box by as much as the zoom enlarges it keeps it at 356 by 172 on screen (about
    // 254 by 123 before the zoom), while the letters grow 1.4 times.
    card.Caption.Object().Sized(card.Caption.Object().Size() / HEADLINE_ZOOM).Zoomed(HEADLINE_ZOOM);
    // The id is copied, since the callback outlives this call.
    card.Caption.Fill("<Number>", [id] {
        return std::to_string(GameModel::Model().LotteryHardCurrencyShop.at(id).Packages);
    });
    addPackagePrice(view, card, "crystal");
}

}  // namespace

void BuildPackagePage(GameObject& page) {
    GameObject& row = AddRow(page, {}, 56);
    // Both cards lie in this one place of a card's size, so swapping them does not shift the row.
    GameObject& holder = AddObject(row, {{}, ShopLayout::CARD, "PackageItem"});
    auto& updater = holder.Add<ShopLotteryItemsUpdaterView>();
    // The updater uses both pointers unchecked on every update, so neither may be left null.
    updater.BuyLotteryPackageGO = &addBuyCard(holder);
    updater.OpenPackageGO = &addOpenCard(holder);

    // The order on screen is that of the calls, not of the table's rows: 1, 0, 2.
    addSurePetOffer(row);
    addPileOffer(row, SMALL_OFFER, "package_pile_2");
    addPileOffer(row, LARGE_OFFER, "package_pile_3");
}

void BuildLockedPackagePage(GameObject& page) {
    GameObject& plate = AddPlate(page, {{}, {1840, 700}}, INSET_PLATE).Object();
    AddRays(plate, {{0, 90}, {500, 500}}, Palette::PACKAGE);
    AddImage(plate, {{0, 100}, {490, 420}}, "package_pile_3");
    GameObject& lock = AddImage(plate, {{190, -30}, {190, 190}}, "lock").Object();
    Wiggle(lock.Add<Animator>().Add("Rattle"), lock).Lasting(3).Looping();
    AddLabel(plate, {{0, -190}, {1640, 100}, "Message"}, TextStyles::BODY.Sized(52), "PackageShop.Locked")
        .Fill("<Number>", [] { return std::to_string(GameRules::GachaActivationSlot); });
    // A pack found meanwhile, which may have led here, is not lost.
    AddLabel(plate, {{0, -283}, {1640, 70}, "Kept"}, TextStyles::BODY.Sized(40).Colored(Palette::SOFT_INK),
             "PackageShop.Kept");
}
