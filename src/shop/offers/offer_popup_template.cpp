/*
 * Lays out an offer popup: the picture to the left, and the message, gift tiles, ad mark and
 * submit button to the right. BuildPopupFrame comes first, since the rest hangs on the panel,
 * picture, message and button that it puts in the view. Pointers to the new widgets also go into
 * the view, which fills them when an offer is shown. No offer has been chosen at this point, so
 * texts that depend on it get callbacks that hold the view by reference and ask it later.
 */
#include "shop/offers/offer_popup_template.h"

#include <string>

#include "core/numbers/decimal.h"
#include "shell/kit/effects.h"
#include "shell/popups/popup_frame.h"
#include "shop/offers/offer_popup_view.h"
#include "shop/store/store_price.h"

namespace {

constexpr Vec2 SHOWCASE{-500, 40};
constexpr float DETAILS_X = 310;
constexpr float DETAILS_WIDTH = 980;
constexpr float TILE_GAP = 16;
constexpr float TILE_STAGGER = 0.07F;

void addDiscountBadge(OfferPopupView& view) {
    GameObject& badge = AddImage(*view.Panel, {{-765, 345}, {250, 250}}, "stamp").Object();
    badge.Rotation = 14;
    Wiggle(badge.Add<Animator>().Add("Wiggle"), badge).Lasting(2.8F).Looping();
    AddLabel(badge, {{}, {176, 90}, "Badge"}, TextStyles::TITLE, "Offer.Badge").Fill("<Value>", [&view] {
        return std::to_string(view.Offer().BadgeValue);
    });
}

void addOfferAnimal(OfferPopupView& view) {
    // The animal takes the middle of the showcase, so the picture shrinks from 576 by 480 and
    // moves aside, to (-695, -80).
    view.MessageImage->Object().At(SHOWCASE + Vec2{-195, -120}).Sized(264, 220).BringToFront();
    view.Animal = AddAnimalOnBase(*view.Panel, {SHOWCASE + Vec2{50, 45}, {0, 480}, "Animal"});
    GameObject& tag = AddPill(*view.Panel, {SHOWCASE + Vec2{50, -235}, {270, 80}}).Object();
    view.AnimalBonus = &AddAmount(tag, {{}, {230, 54}, "AnimalBonus"}, "coin").Value.Between("+", "%");
}

void addGiftTiles(OfferPopupView& view, bool withTimeSkip) {
    const float count = withTimeSkip ? 5 : 4;
    // A row has one gap fewer than it has tiles, so a gap is added before dividing: 996 / 4 - 16 =
    // 233, and 4 tiles of 233 with 3 gaps fill the 980.
    const Vec2 size{(DETAILS_WIDTH + TILE_GAP) / count - TILE_GAP, 250};
    const Spot figure{{0, -78}, {size.X - 24, 60}, "Value"};
    GameObject& row = AddRow(*view.Panel, {{DETAILS_X, 10}}, TILE_GAP);

    float delay = 0;
    const auto addTile = [&](std::string_view name, std::string_view icon, Color color) -> GameObject& {
        // The delay grows before it is passed, so the tiles spring in one after another from 0.07
        // s, in the order of the calls below.
        return AddGiftTile(row, {{}, size, name}, icon, color, delay += TILE_STAGGER);
    };
    view.SoftCurrency = &AddValue(addTile("SoftGift", "coins", Palette::COIN), figure, TextStyles::FIGURE);
    view.HardCurrency =
        &AddValue(addTile("HardGift", "crystals", Palette::CRYSTAL), figure, TextStyles::FIGURE);
    view.ResetCurrency =
        &AddValue(addTile("ResetGift", "hearts", Palette::HEART), figure, TextStyles::FIGURE);
    view.Packages =
        &AddValue(addTile("PackageGift", "package", Palette::PACKAGE), figure, TextStyles::FIGURE);
    if (!withTimeSkip) return;
    AddLabel(addTile("TimeGift", "clock", Palette::GO), figure, TextStyles::FIGURE, "Offer.Hours")
        .Fill("<TimeBonus>", [&view] { return Decimal::General(view.Offer().TimeBonus); });
}

}  // namespace

void BuildOfferPopup(OfferPopupView& view, const OfferPopupDesign& design) {
    BuildPopupFrame(view, {.Title = design.Title,
                           .Picture = "offer_0",
                           .Message = design.Message,
                           .Submit = UNKNOWN_PRODUCT_PRICE,
                           .Size{1720, 920}});
    GameObject& panel = view.Panel->At(0, -135);
    AddRays(panel, {SHOWCASE, {660, 660}});
    // The rays were added after the frame's picture and would cover it.
    view.MessageImage->Object().At(SHOWCASE).Sized(576, 480).BringToFront();
    // This has to follow the line above, whose place and size for the picture it replaces.
    if (design.BringsAnimal) addOfferAnimal(view);
    AddTwinkles(panel, {SHOWCASE, {560, 480}});
    addDiscountBadge(view);

    view.Message->Object().At(DETAILS_X, 255).Sized(DETAILS_WIDTH, 190);
    view.Message->PostProcessText = [&view](std::string text) { return view.FillMessage(std::move(text)); };
    addGiftTiles(view, design.BringsAnimal);
    view.ImgNoAds = &AddNoAdsMark(panel, {DETAILS_X, -195});
    view.Submit->Object().At(DETAILS_X, -338);
    ShowStorePrice(*view.SubmitText, [&view] { return view.Offer().StoreId; });
}

GameObject& AddNoAdsMark(GameObject& parent, Vec2 at) {
    GameObject& mark = AddRow(parent, {at, {}, "NoAds"}, 16);
    GameObject& screen = AddImage(mark, {{}, {76, 76}}, "video").Object();
    // The bar is a child of the icon, so the row places both as one.
    AddPill(screen, {{0, -4}, {104, 20}}, Palette::ALERT, 4).Object().Rotation = 38;
    AddLabel(mark, {{}, {800, 60}}, TextStyles::BODY.Sized(38).OneLine(), "Offer.NoAds");
    return mark;
}

GameObject& AddGiftTile(GameObject& parent, const Spot& spot, std::string_view icon, Color color,
                        float delay) {
    GameObject& tile = AddPlate(parent, spot, {Palette::Pale(color, 0.6F)}).Object();
    AddImage(tile, {{0, -88}, {136, 136}, {}, Anchors::TOP}, icon);
    PopIn(tile.Add<Animator>().Add("ShowUp"), tile, 0.3F, delay);
    return tile;
}
