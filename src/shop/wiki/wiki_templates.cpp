/*
 * Builds the encyclopedia's cards, the popup that sells a level, and the book that opens it all. A
 * card's two sides lie on top of each other under one root, which carries the view and the press.
 * The builders only create and connect the widgets; the texts and pictures of an animal come
 * later, from `Init`, `UpdateCard` or `ShowMessage`.
 */
#include "shop/wiki/wiki_templates.h"

#include "engine/scene/templates.h"
#include "shell/kit/effects.h"
#include "shell/main_view/main_screen.h"
#include "shell/popups/popup_frame.h"
#include "shop/screen/shop_card.h"
#include "shop/wiki/wiki_animal_card_view.h"
#include "shop/wiki/wiki_book_view.h"
#include "shop/wiki/wiki_level_up_popup_view.h"
#include "slots/animals/animal_card_face.h"
#include "slots/animals/animal_pictures.h"

namespace {

// An animal's card is enlarged to the size of the shop's other cards.
constexpr float WIKI_CARD_ZOOM = ShopLayout::CARD.X / AnimalCardFace::SIZE.X;
// The height is divided by the zoom so that the enlarged card comes out at the shop's height. If
// the zoom were 1.2 and the shop's card 600 high, this would be 500, and 500 times 1.2 is 600
// again.
constexpr Vec2 WIKI_CARD{AnimalCardFace::SIZE.X, ShopLayout::CARD.Y / WIKI_CARD_ZOOM};

void addWikiFront(WikiAnimalCardView& view) {
    constexpr Vec2 FOOT{0, 74};
    view.Face = &AddAnimalCardFace(view.Object(), {{}, WIKI_CARD, "Front"});
    // The zoom sits on each side and not on the root, because a flip animates the root's scale and
    // ends it at 1.
    GameObject& front = view.Face->Object().Zoomed(WIKI_CARD_ZOOM);
    // The same object is the front that `flip` hides and shows.
    view.ContentGO = &front;
    view.Info = &AddIconButton(front, {{-58, -58}, {88, 88}, "Info", Anchors::TOP_RIGHT}, "info", {});

    const PriceButton levelUp =
        AddPriceButton(front, {FOOT, {310, 104}, "LevelUp", Anchors::BOTTOM}, "crystal");
    view.LevelUp = &levelUp.Control;
    view.LevelUpPrice = &levelUp.Price.Value;
    // Shares its place with the level-up button, as `UpdateCard` shows just one of the two.
    view.Seal = &AddImage(front, {FOOT, {88, 88}, "Seal", Anchors::BOTTOM}, "lock");
}

void addWikiDescription(WikiAnimalCardView& view) {
    view.DescriptionSide = &AddImage(view.Object(), {{}, WIKI_CARD, "DescriptionSide"}, {});
    // Hidden from the start, so a new card lies front up.
    GameObject& side = view.DescriptionSide->Object().Zoomed(WIKI_CARD_ZOOM).Hidden();
    // The icon of animal 0 only fills the place until `Init` sets the right one.
    view.DescriptionIcon = &AddImage(side, {{0, 225}, {160, 160}}, AnimalIcon(0));
    view.DescriptionTitle = &AddLabel(side, {{0, 108}, {320, 54}, "Name"}, TextStyles::FIGURE.Sized(42));
    GameObject& page = AddPlate(side, {{0, -118}, {320, 372}}, {Palette::WHITE, 28, 5}).Object();
    view.Description = &AddLabel(page, {{}, {290, 344}, "Description"}, TextStyles::CAPTION);
}

void buildWikiAnimalCard(GameObject& root) {
    // The root takes the shop's card size without any zoom, so the list lays it out like any other
    // card.
    auto& view = root.Sized(ShopLayout::CARD).Add<WikiAnimalCardView>();
    // The whole card is one button, and the info and level-up buttons lie above it on the front.
    view.Control = &root.Add<Button>();
    addWikiFront(view);
    addWikiDescription(view);
}

void buildWikiLevelUpPopup(GameObject& root) {
    // The centres of the two columns: the animal on the left, the texts and the button on the
    // right.
    constexpr float LEFT = -380, RIGHT = 257;
    auto& view =
        BuildPopup<WikiLevelUpPopupView>(root, {.Title = "11.4.1_Shop_Slots_UpgradePopup.Title",
                                                .Message = "11.4.1_Shop_Slots_UpgradePopup.ContentText",
                                                .Size = {1400, 740},
                                                .Parts = PopupDesign::Arrangement::PictureLeft});
    GameObject& panel = *view.Panel;
    // Added before the animal, and the twinkles after it, so that the rays lie behind it and the
    // twinkles in front.
    AddRays(panel, {{LEFT, -20}, {600, 600}});
    view.Animal = AddAnimalOnBase(panel, {{LEFT, -30}, {440, 480}, "Picture"});
    AddTwinkles(panel, {{LEFT, 0}, {440, 440}});

    // Read from the view whenever the text is filled, because the level is not known until
    // `ShowMessage` runs.
    view.Message->Fill("<AnimalLVL>", [&view] { return std::to_string(view.OfferedLevel()); });
    view.Message->Object().At(RIGHT, 150).Sized(720, 200);
    // The view sets the bare number, and the signs are put around it here: 25 reads "+25%".
    view.AnimalBonus = &AddCoinPlate(panel, {{RIGHT, -45}, {660, 140}, "Bonus"}).Between("+", "%");

    const TextButton submit =
        AddButton(panel, {{RIGHT, -240}, {660, 132}, "Submit"}, "11.4.1_Shop_Slots_UpgradePopup.Button");
    // Leaves room for the price in the same button: 380 and 210 make 590 of its 660.
    submit.Label.Widget().FitWidthUpTo(380);
    view.Submit = &submit.Control;
    // Added to the label's parent, so that the text and the price stand side by side.
    view.Price =
        &AddAmount(*submit.Label.Object().Parent(), {{}, {210, 68}, "Price"}, "crystal", TextStyles::OUTLINED)
             .Value;
}

}  // namespace

void RegisterWikiTemplates(Templates& templates) {
    templates.Register("WikiAnimalCard", buildWikiAnimalCard);
    templates.Register("WikiLevelUpPopup", buildWikiLevelUpPopup);
}

GameObject& BuildWikiBook(GameObject& board) {
    Button& book = AddPlainButton(board, {Board::WIKI_BOOK, {120, 140}, "WikiBook"}, "wiki_book").Control;
    GameObject& root = book.Object();
    Wiggle(root.Add<Animator>().Add("Beckon"), root).Lasting(12).Looping();
    // The view sits on the button's own object, so the book and its handler live and go together.
    book.OnClick.Add(root.Add<WikiBookView>(), &WikiBookView::onPressed);
    return root;
}
