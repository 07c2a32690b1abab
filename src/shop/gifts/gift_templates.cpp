/*
 * Builds the views through which free gifts reach the player: two shop cards, a popup and the jar
 * in the room. The cards and the popup are registered by name as templates, while the jar is built
 * directly onto a board. Both cards share buildGiftCard, which fills the pointers GiftCardView
 * works with; each builder then adds what its own view needs. The builders only lay things out and
 * wire them up: which button shows, and what a press asks for, is settled later by the views.
 */
#include "shop/gifts/gift_templates.h"

#include "core/numbers/decimal.h"
#include "engine/scene/templates.h"
#include "shell/cards/reward_view.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"
#include "shell/main_view/main_screen.h"
#include "shell/popups/popup_frame.h"
#include "shop/gifts/free_cristals_popup_view.h"
#include "shop/gifts/free_crystals_button_view.h"
#include "shop/gifts/shop_free_crystals_item_view.h"
#include "shop/gifts/shop_time_rewind_15_min_item_view.h"
#include "shop/screen/shop_card.h"

namespace {

// Answers a finger as it comes down, like the other things that stand in the room.
class PressButton : public Button {
public:
    using Button::Button;

    // Runs the base class's click on the press itself. The override of OnPointerClick below is
    // empty, so that lifting the finger does not run it a second time.
    void OnPointerDown() override { Button::OnPointerClick(); }
    void OnPointerClick() override {}
};

void fillFreeCrystalsHours(TextLocalization& label) {
    label.Fill("<FreeCrystallsDuration>", [] {
        // The rule is in seconds and the label in hours, with up to three decimals: 14400 gives 4
        // and 5400 gives 1.5.
        return Decimal::General(Decimal::RoundToEven(GameRules::FreeCrystalsMaxTime / 3600, 3));
    });
}

Spot submitNamed(std::string_view name) {
    // All three submit buttons take the same place and size and differ only in name, so no more
    // than one should be active at a time.
    return {ShopLayout::SUBMIT.At, ShopLayout::SUBMIT.Size, name};
}

// Gives the card's window.
GameObject& buildGiftCard(GiftCardView& view, std::string_view icon) {
    const ShopCard card = MakeShopCard(view.Object(), Palette::GO);
    view.Body = &card.Body;
    AddImage(card.Window, {{}, {340, 340}}, "rays", Palette::GO);
    view.Icon = &AddImage(card.Window, {{0, 14}, {260, 260}, "Icon"}, icon);
    MakeFloat(view.Icon->Object());
    AddTwinkles(card.Window, {{}, {300, 280}});
    view.Caption = &AddLabel(card.Card, ShopLayout::CAPTION, ShopLayout::CAPTION_STYLE);

    view.SubmitFree = &AddButton(card.Card, submitNamed("SubmitFree"), "0.Common.Free").Control;
    view.SubmitAds =
        &AddButton(card.Card, submitNamed("SubmitAds"), "0.Common.Free", Faces::YELLOW, "video").Control;
    // A plain image rather than a button, as there is nothing to press while the gift is away.
    view.SubmitInactiveGO = &AddImage(card.Card, submitNamed("SubmitInactive"), Faces::GREY).Object();
    // A child of the inactive button, so it can only be seen while that is active.
    view.Countdown =
        &AddValue(*view.SubmitInactiveGO, {{0, 5}, {300, 60}, "Countdown"}, TextStyles::FIGURE.Sized(42));
    // All three start hidden; the first OnUpdate of GiftCardView brings out the one that fits the
    // state.
    for (GameObject* submit : {&view.SubmitFree->Object(), &view.SubmitAds->Object(), view.SubmitInactiveGO})
        submit->Hidden();
    // The caller hangs its own extras, such as a tag or a badge, on the window.
    return card.Window;
}

void buildFreeCrystalsCard(GameObject& root) {
    // The view's OnEnable writes to Caption, Icon, TxtCrystalsNumber and ImgVIPBadge, so all four
    // must be set before the card is first shown. The root stays hidden while they are filled in.
    auto& view = root.Hidden().Add<ShopFreeCrystalsItemView>();
    GameObject& window = buildGiftCard(view, "crystal_jar");
    fillFreeCrystalsHours(*view.Caption);
    GameObject& tag = AddPill(window, ShopLayout::TAG).Object();
    view.TxtCrystalsNumber = &AddAmount(tag, {{}, {190, 50}}, "crystal", TextStyles::FIGURE.Sized(42)).Value;
    view.ImgVIPBadge =
        &AddImage(window, {{-56, -52}, {88, 88}, "VIPBadge", Anchors::TOP_RIGHT}, "crown").Object();
}

void buildTimeRewindCard(GameObject& root) {
    auto& view = root.Hidden().Add<ShopTimeRewind15MinItemView>();
    buildGiftCard(view, "item_minutes");
    // Set once here, since this card's view never changes its caption; the free crystals view sets
    // its own again on every update.
    view.Caption->SetKey("11.2_Shop_Hard.Item3.MainText");

    // The inactive button says why while no ad is ready.
    view.NoAdGO = &AddNoVideoNote(*view.SubmitInactiveGO, {{0, 5}, {312, 92}, "NoAd"});
}

void buildFreeCrystalsPopup(GameObject& root) {
    auto& view = BuildPopup<FreeCristalsPopupView>(root, {.Title = "19.0_CrystallsByTimer.Title",
                                                          .Picture = "crystals_picture",
                                                          .Message = "19.0_CrystallsByTimer.ContentText",
                                                          .Submit = "0.Common.Free"});
    fillFreeCrystalsHours(*view.Message);
    GameObject& tag = AddPill(view.MessageImage->Object(), ShopLayout::TAG).Object().At(0, 24);
    view.Number = &AddAmount(tag, {{}, {190, 50}}, "crystal").Value;
}

}  // namespace

void RegisterGiftTemplates(Templates& templates) {
    templates.Register("ShopItem_inapp_free_crystals", buildFreeCrystalsCard);
    templates.Register("ShopItem_time_rewind", buildTimeRewindCard);
    templates.Register("FreeCristalsPopup", buildFreeCrystalsPopup);
}

FreeCrystalsButtonView& BuildFreeCrystalsButton(GameObject& board) {
    const auto jar =
        AddPlainButton<PressButton>(board, {Board::FREE_CRYSTALS, {160, 190}, "FreeCrystals"}, {});
    GameObject& root = jar.Control.Object().Hidden();
    root.AppearsSoon = true;
    AddRays(jar.Face, {{}, {300, 300}}, Palette::CRYSTAL);
    GameObject& picture = AddImage(jar.Face, {{}, {160, 190}}, "crystal_jar").Object();
    // The beckoning has an animator of its own on the picture, so it can loop apart from the
    // root's entrance and exit.
    Wiggle(picture.Add<Animator>().Add("Beckon"), picture).Lasting(3).Looping();
    AddTwinkles(jar.Face, {{}, {180, 200}});
    root.AddChild().Add<RewardView>().Setup("Crystals");

    auto& animator = root.Add<Animator>();
    // Both states must carry the names that FreeCrystalsButtonView hands to SlidingView.
    PopIn(animator.Add(std::string(FreeCrystalsButtonView::SHOWUP_ANIMATION_STATE)), root);
    // The added alpha keys keep the jar opaque until 0.15 and take it to nothing by 0.2.
    PopOut(animator.Add(std::string(FreeCrystalsButtonView::EXIT_ANIMATION_STATE)), root)
        .Keys(root, Channel::Alpha, {{0.15F, 1}, {0.2F, 0}});

    auto& view = root.Add<FreeCrystalsButtonView>();
    view.Jar = &jar.Control;
    // The view makes the jar uninteractable once it is taken, while it still lingers on screen;
    // without this it would turn grey there.
    jar.Control.GreysOut = false;
    jar.Control.OnClick.Add(view, [] {
        // A tap gives no crystals by itself. It only asks for the popup, and does nothing while
        // another one is in the way.
        if (!GameView::View().IsPopupInTheWay()) Broadcast(PopupEvents::SHOW_FREE_CRYSTALS_POPUP);
    });
    return view;
}
