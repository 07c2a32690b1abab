/*
 * Builds the invitations popup and dresses the HUD's button for it. The builders place the widgets
 * and store pointers to them in the view, whose showBoost() then relies on them, so they must be
 * filled before the popup is first shown. Whether the offer or the running time is visible, and
 * where the submit button stands, is left to the view.
 */
#include "core/model/game_rules.h"
#include "core/numbers/decimal.h"
#include "core/utility.h"
#include "engine/scene/templates.h"
#include "features/friends/friends.h"
#include "features/friends/invite_friends_button_view.h"
#include "features/friends/invite_friends_popup_view.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/popup_frame.h"

namespace {

constexpr Vec2 FRIENDS_POPUP_SIZE{1320, TALL_POPUP.Y};
constexpr float FRIENDS_FIGURES_X = 270;
constexpr Vec2 FRIENDS_BUTTON_SIZE{436, 132};

// The buttons' places are measured from here, which puts the submit button in the middle when it is alone.
constexpr Vec2 FRIENDS_BUTTON_ROW{-InviteFriendsPopupView::SUBMIT_X_ALONE, -418};

// Builds one labelled figure on its own plate and returns only the number, which the view sets
// later; `y` is the plate's place in the panel.
ValueText& addFriendsFigure(GameObject& panel, float y, std::string_view name, std::string_view key,
                            std::string_view icon, Color fill) {
    GameObject& plate =
        AddPlate(panel, {{FRIENDS_FIGURES_X, y}, {580, 176}}, {fill, INSET_PLATE.Radius, 0}).Object();
    AddLabel(plate, {{0, 52}, {520, 50}}, TextStyles::CAPTION.OneLine(), key);
    return AddAmount(plate, {{0, -26}, {500, 92}, name}, icon, TextStyles::FIGURE.Sized(64)).Value;
}

void addDoubling(InviteFriendsPopupView& view) {
    GameObject& plate = AddPlate(*view.Panel, {{0, -240}, {1160, 130}}, INSET_PLATE).Object();
    AddImage(plate, {{80, 0}, {92, 92}, {}, Anchors::LEFT}, "bolt");
    const TextStyle style = TextStyles::BODY.Sized(40);
    // Both texts take the same place on the plate, because showBoost() shows exactly one of them:
    // the offer, or the running time.
    view.TmpIncreaseBoost = &AddLabel(plate, {{50, 0}, {980, 116}, "Offer"}, style, "Friends.Offer").Object();
    view.TmpBoostIncreased = &AddLabel(plate, {{50, 0}, {980, 116}, "Doubled"}, style, "Friends.Doubled");
    // The placeholder is filled by a callback, so each Refresh() can put in the time then left.
    view.TmpBoostIncreased->Fill("<timeLeft>",
                                 [] { return Utility::SecondsToString(InviteFriendsPopupView::TimeLeft()); });
}

void addFriendsButtons(InviteFriendsPopupView& view) {
    GameObject& row = AddObject(*view.Panel, {FRIENDS_BUTTON_ROW});
    view.Submit =
        &AddButton(row, {{}, FRIENDS_BUTTON_SIZE, "Submit"}, "Friends.Invite", Faces::BLUE, "mail").Control;

    // Mirrors the submit button about the panel's middle. The row starts at X -60, so submit at
    // -170 stands at -230 in the panel; this gives 120 + 170 = 290, which stands at 230.
    const float oppositeX = -2 * FRIENDS_BUTTON_ROW.X - InviteFriendsPopupView::SUBMIT_X_BESIDE_OFFER;
    view.BtnDouble = &AddButton(row, {{oppositeX, 0}, FRIENDS_BUTTON_SIZE, "WatchAd"}, "Friends.Double",
                                Faces::GREEN, "video")
                          .Control;
    // The click only announces the wish; the popup changes once the model's IsFriendsBoostModifier
    // is set.
    view.BtnDouble->OnClick.Add(view, [] { Broadcast(PopupEvents::REWARD_BOOST_FRIENDS_BONUS); });
}

void buildInviteFriendsPopup(GameObject& root) {
    auto& view = BuildPopup<InviteFriendsPopupView>(root, {.Title = "Friends.Title",
                                                           .Picture = "friends_picture",
                                                           .Message = "Friends.Text",
                                                           .Size = FRIENDS_POPUP_SIZE});
    view.MessageImage->Object().At(-310, 225);
    view.Message->Object().At(0, -70).Sized(1160, 150);
    view.Message->Fill("<percent>", [] { return Decimal::General(GameRules::BoostPerFriend); });

    GameObject& panel = *view.Panel;
    view.TmpFriendsNumber = &addFriendsFigure(panel, 320, "Invited", "Friends.Invited", "friends",
                                              Palette::Pale(Palette::CRYSTAL));
    view.TmpIncomeBoost =
        &addFriendsFigure(panel, 124, "Bonus", "Friends.Bonus", "coin", Palette::Pale(Palette::COIN));
    // The view sets a bare number here; the percent sign belongs to the widget.
    view.TmpIncomeBoost->Between({}, "%");
    addDoubling(view);
    addFriendsButtons(view);
}

}  // namespace

void BuildInviteFriendsButton(GameView& view) {
    Button& button = *view.InviteFriendsButton;
    GameObject& badge =
        AddImage(button.Face(), {{-10, -12}, {72, 72}, "LoginReward", Anchors::TOP_RIGHT}, "crystal")
            .Object();
    MakeFloat(badge, 5, 1.2F);
    // The view switches this badge at every update, so the pointer has to be set along with adding
    // the view.
    button.Object().Add<InviteFriendsButtonView>().ImgFBLoginReward = &badge;
}

void RegisterFriendsTemplates(Templates& templates) {
    templates.Register("InviteFriendsPopup", buildInviteFriendsPopup);
}
