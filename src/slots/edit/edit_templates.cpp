/*
 * Builds what edit mode adds to the screen: the veil over the board, the hint, the button's
 * behaviour, the multiplier selector and one panel per slot. The panel's parts are created first
 * and stored in its EditSlotView, because the later helpers and the view's own updates reach them
 * through those pointers. Nothing here decides when a part is shown; the views and the holders of
 * the pointers do that.
 */
#include "slots/edit/edit_templates.h"

#include <string>

#include "shell/hud/hud_button.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"
#include "shell/widgets/switch.h"
#include "slots/animals/animal_pictures.h"
#include "slots/edit/edit_button_view.h"
#include "slots/edit/edit_multiplier_button_view.h"
#include "slots/edit/edit_slot_view.h"
#include "slots/edit/swipe_hold.h"
#include "slots/edit/tint_view.h"

namespace {

constexpr Color VEIL_COLOR = Color::Hex(0x6650c4).WithAlpha(0.52F);
constexpr Vec2 VEIL_SIZE{6000, 6000};
// The selector's centre rests 108 above the bottom edge. Moved by -250 it lies at -142, and with
// half its height of 172 added its top is at -56, fully off the screen. A taller or higher button
// needs a larger offset.
constexpr Vec2 SELECTOR_AWAY{0, -250};

// Starts hidden and is handed to GameView, so it appears only once something activates it through
// EditModeHintGO.
GameObject& addEditModeHint(GameObject& parent) {
    GameObject& hint = AddObject(parent, {{0, 92}, {}, "EditModeHint"}).Hidden();
    AddPill(hint, {{}, {1180, 84}}, Palette::INK.WithAlpha(0.75F), 0);
    AddLabel(hint, {{}, {1110, 70}}, TextStyles::FIGURE.Sized(40).Colored(Palette::WHITE), "EditMode.Hint");
    PopIn(hint.Add<Animator>().Add("ShowUp"), hint, 0.25F);
    return hint;
}

void addMultiplierSelector(GameObject& hud) {
    const Spot place{{102, 108}, {164, 172}, "EditMultiplierButton", Anchors::BOTTOM_LEFT};
    const PlainButton<> button = AddPlainButton(hud, place, Faces::BLUE);
    AddLabel(button.Face, {{0, 44}, {140, 40}}, TextStyles::CAPTION.Sized(30).OneLine(), "EditMode.Buy");

    GameObject& root = button.Control.Object();
    auto& animator = root.Add<Animator>();
    // EditMultiplierButtonView passes no clip names to SlidingView, unlike EditButtonView, so
    // these two must match the names the base class uses by default.
    SlideIn(animator.Add("ShowUp"), root, SELECTOR_AWAY);
    SlideOut(animator.Add("Exit"), root, SELECTOR_AWAY);

    auto& view = root.Add<EditMultiplierButtonView>();
    view.Selector = &button.Control;
    view.Multiplier = &AddText(button.Face, {{0, -14}, {122, 70}, "Multiplier"}, TextStyles::TITLE);
}

void addBuyButton(EditSlotView& view, GameObject& card) {
    // The id keeps the names apart, for instance "EditSlot_3" for slot 3.
    const std::string name = "EditSlot_" + std::to_string(view.Id);
    const auto button = AddPlainButton<SwipeHold>(card, {{0, -98}, {280, 110}, name}, Faces::GREEN);
    const Amount price =
        AddAmount(button.Face, {{0, 5}, {250, 56}, "Price"}, "coin", TextStyles::OUTLINED.Sized(44));
    view.BuyNextItem = &button.Control;
    // The icon is kept apart from the figure so that the view can hide the coin and leave the
    // text.
    view.CoinGO = &price.Icon.Object();
    view.NextUnitCost = &price.Value;

    // The particles hang on the card, beside the button and not under it. Their directions spread
    // 35 to either side of 90, and gravity works against that.
    button.Control.Particles =
        &AddObject(card, {{0, -40}})
             .Add<ParticleSystem>(ParticleSettings{.Pictures = {"sparkle", "paw", "sparkle"},
                                                   .Burst = 5,
                                                   .Rate = 16,
                                                   .Life = {0.45F, 0.7F},
                                                   .Speed = {300, 560},
                                                   .Direction = {55, 125},
                                                   .Size = {28, 46},
                                                   .Spin = {-120, 120},
                                                   .Area = {220, 20},
                                                   .Gravity = 500,
                                                   .EndScale = 0.6F});
}

// Reads the icon container and the units figure through the view, so both must be set before the
// call.
Animator& addPanelMotion(const EditSlotView& view, GameObject& card) {
    GameObject& icon = *view.AnimaIconContainerGO;
    auto& animator = card.Add<Animator>();
    // The last argument grows with the slot id, from 0 for slot 0 to 0.12 for slot 8, so the cards
    // don't all pop in at the same moment.
    PopIn(animator.Add("ShowUp"), card, 0.25F, 0.015F * static_cast<float>(view.Id));
    // A tap squashes the icon wide and flat, stretches it the other way at 0.1 seconds and settles
    // at 0.22. All tracks end at 1, so a finished tap leaves nothing distorted.
    animator.Add("SlotEditTap")
        .Keys(icon, Channel::ScaleX, {{0, 1.12F}, {0.1F, 0.95F}, {0.22F, 1}})
        .Keys(icon, Channel::ScaleY, {{0, 0.86F}, {0.1F, 1.1F}, {0.22F, 1}})
        .Keys(view.UnitsNumber->Object(), Channel::Scale, {{0, 1.25F}, {0.2F, 1}});
    return animator;
}

}  // namespace

// The edit button, the HUD, the board's canvas and SlotsGO must already exist, as they are
// dereferenced here.
void BuildEditMode(GameView& view) {
    AddImage(*view.SlotsGO, {{}, VEIL_SIZE, "EditTint"}, {}, VEIL_COLOR).Object().Add<TintView>();
    view.EditModeHintGO = &addEditModeHint(*view.BoardUIGO);
    view.EditButton->Object().Add<EditButtonView>(*view.EditButton);
    addMultiplierSelector(*view.HudGO);
}

EditSlotView& BuildEditPanel(GameObject& root, int slotId) {
    auto& view = root.Add<EditSlotView>(slotId);
    GameObject& card = AddPlate(root, {{0, 36}, {310, 340}}, {.Radius = 40}).Object();
    AddPlate(card, {{0, 76}, {280, 152}}, {Palette::INSET, 26, 0});
    view.AnimaIconContainerGO = &AddObject(card, {{-74, 4}});
    AddLabel(card, {{68, 116}, {140, 40}}, TextStyles::CAPTION.Sized(28).OneLine(), "EditMode.Units");
    view.UnitsNumber = &AddValue(card, {{68, 58}, {130, 70}, "Units"}, TextStyles::FIGURE.Sized(60));
    view.SlotLevelProgress = &AddProgressBar(card, {{0, -22}, {276, 30}, "Milestone"}, Palette::COIN);
    addBuyButton(view, card);
    // This has to come last: BuyNextItem is set by addBuyButton, and the motion needs the icon and
    // figure made above.
    view.BuyNextItem->Panel = &addPanelMotion(view, card);
    return view;
}

void BuildEditIcon(GameObject& root, int animalId) {
    // Pivoted at its bottom edge, the picture stands on the container's origin, so the squash of a
    // tap keeps its feet in place.
    AddImage(root, {{}, {150, 150}}, AnimalIcon(animalId)).Object().Pivoted(Anchors::BOTTOM);
}
