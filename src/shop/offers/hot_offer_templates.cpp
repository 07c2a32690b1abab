/*
 * Builds the gift box on the board and the two popups that sell a hot offer. The box is made in
 * layers: a fixed place carries the button's view, the button below it pops in and out, and the
 * picture on its face has an animator of its own for resting and hopping. The animations that the
 * views play or ask about are registered under the views' own constants, so the names cannot drift
 * apart.
 */
#include "shop/offers/hot_offer_templates.h"

#include "shell/kit/buttons.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"
#include "shell/main_view/main_screen.h"
#include "shop/offers/hot_offer_animations_view.h"
#include "shop/offers/hot_offer_button_view.h"
#include "shop/offers/hot_offer_popup_view.h"
#include "shop/offers/offer_popup_template.h"
#include "slots/object_hint/object_hint_view.h"

namespace {

constexpr Vec2 GIFT_BOX_SIZE{190, 190};
constexpr float ARRIVAL_SECONDS = 0.5F;

void addHoppingGiftBox(GameObject& parent) {
    // The pivot below is the bottom edge, so the box is set half its height lower, at -95, to stay
    // centred. Squashing and stretching then leave its base where it is.
    GameObject& box = AddImage(parent, {{0, -GIFT_BOX_SIZE.Y / 2}, GIFT_BOX_SIZE}, "gift").Object();
    box.Pivoted(Anchors::BOTTOM);
    AddImage(box, {{-8, 46}, {92, 92}, {}, Anchors::BOTTOM_RIGHT}, "sale_tag");
    ParticleSystem& sparkles = AddSparkleBurst(parent, {});

    auto& motion = box.Add<Animator>();
    // The first and last keys are equal, so the loop repeats without a jump.
    motion.Add("Rest").Keys(box, Channel::ScaleY, {{0, 1}, {0.9F, 1.04F}, {1.8F, 1}}).Looping();
    // One hop: the box squashes to 0.8, stretches to 1.12 as it rises, is 50 up at 0.4 seconds and
    // lands at 0.68, just before the second squash at 0.75. It then returns to the resting loop
    // until the next hop is played.
    motion.Add(HotOfferAnimationsView::IDLE1_STATE)
        .Keys(box, Channel::ScaleY,
              {{0, 1}, {0.15F, 0.8F}, {0.3F, 1.12F}, {0.65F, 1}, {0.75F, 0.86F}, {0.95F, 1}})
        .Keys(box, Channel::Y, {{0.15F, 0}, {0.4F, 50}, {0.68F, 0}})
        .Keys(box, Channel::Rotation, {{0.2F, 0}, {0.35F, 9}, {0.5F, -9}, {0.68F, 0}})
        .At(0.3F, [&sparkles] { sparkles.Play(); })
        .Then("Rest");
    box.Add<HotOfferAnimationsView>().Motion = &motion;
}

Animator& addArrivalAndExit(GameObject& button, GameObject& shine) {
    auto& motion = button.Add<Animator>();
    // The shine stays invisible until the box has arrived, then fades in from 0.5 to 0.8 seconds.
    PopIn(motion.Add(HotOfferButtonView::SHOWUP_ANIMATION), button, ARRIVAL_SECONDS)
        .Keys(shine, Channel::Alpha, {{ARRIVAL_SECONDS, 0}, {ARRIVAL_SECONDS + 0.3F, 1}});
    // The shine goes at once, before the box has shrunk. The end handler is what takes the button
    // away: `HotOfferButtonView` plays this state but does not deactivate the button itself.
    PopOut(motion.Add(HotOfferButtonView::EXIT_ANIMATION), button, ARRIVAL_SECONDS)
        .Keys(shine, Channel::Alpha, {{0, 0}})
        .OnEnd([&button] { button.SetActive(false); });
    return motion;
}

// Both popups share this view and its countdown; the flag decides whether the popup is built for
// an animal, which the view later tells by `Animal.Root`.
void buildTimedOfferPopup(GameObject& root, bool bringsAnimal) {
    auto& view = root.Hidden().Add<HotOfferPopupView>();
    // The view replaces the two texts with those of the offer on sale.
    BuildOfferPopup(view, {"Offer.Pet.Title", "Offer.Pet.Text", bringsAnimal});
    GameObject& pill = AddPill(*view.Panel, OFFER_COUNTDOWN, Palette::INSET, 0).Object();
    view.TimeLeft = &AddAmount(pill, {{}, {390, 64}}, "hourglass").Value;
}

}  // namespace

void BuildHotOfferButton(GameView& view) {
    GameObject& place = AddObject(*view.BoardUIGO, {Board::HOT_OFFER});
    const PlainButton<> button = AddPlainButton(place, {{}, GIFT_BOX_SIZE, "HotOfferButton"}, {});
    // This is the button and not the place around it. It starts hidden, and activating it starts
    // its arrival.
    view.HotOfferGO = &button.Control.Object().Hidden();

    // An object of its own for rays and twinkles, so that a single alpha fades them together.
    GameObject& shine = AddObject(button.Face);
    AddRays(shine, {{}, {340, 340}});
    AddTwinkles(shine, {{}, {280, 260}});
    addHoppingGiftBox(button.Face);
    AddObjectHint(button.Face, {0, -140}, ObjectHintView::OFFER_KEY);

    // The view sits on the place, which is not switched off with the button, so it can bring the
    // button back.
    auto& buttonView = place.Add<HotOfferButtonView>();
    buttonView.Motion = &addArrivalAndExit(*view.HotOfferGO, shine);
    button.Control.OnClick.Add(buttonView, &HotOfferButtonView::OnPressed);
}

void BuildHotOfferPopup(GameObject& root) {
    buildTimedOfferPopup(root, false);
}

void BuildHotOfferPetPopup(GameObject& root) {
    buildTimedOfferPopup(root, true);
}
