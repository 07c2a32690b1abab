/*
 * Builds the controls around the edge of the main view: currency counters, level bar and side
 * buttons. Each builder hangs its objects on the given parent and stores pointers to them in the
 * view, which is how other code reaches them. Positions are offsets from an anchor on the screen's
 * edge. The side buttons are all created before the columns and the inset list are made, because
 * both dereference the view's pointers.
 */
#include "shell/hud/dashboard.h"

#include <initializer_list>

#include "shell/hud/button_column.h"
#include "shell/hud/hud_button.h"
#include "shell/main_view/game_view.h"
#include "shell/widgets/placement.h"
#include "shell/widgets/switch.h"

namespace {

constexpr float BAR_Y = -68;
constexpr float BAR_HEIGHT = 98;
constexpr float SIDE_X = 102;
constexpr Vec2 SIDE_BUTTON{148, 152};

CurrencyCounter addCounter(GameObject& block, std::string_view icon, bool hasButton) {
    const float width = block.Size().X;
    AddPill(block, {{20, 0}, {width - 40, BAR_HEIGHT}});
    GameObject& coin = AddImage(block, {{50, 0}, {118, 118}, "imgCoin", Anchors::LEFT}, icon).Object();
    // The figure starts at 120, right of the icon, and the rest is shared with the plus button if
    // there is one. A width of 420 leaves 208, so the figure ends at 328, while the button spans
    // 335 to 407.
    const float room = width - (hasButton ? 212.F : 145.F);
    const Spot figure{{120 + room / 2, 0}, {room, 60}, "Value", Anchors::LEFT};
    return {&coin, &AddValue(block, figure, TextStyles::FIGURE.Sized(46).Aligned(Align::Start))};
}

Button& addPlusButton(GameObject& block, std::string_view name) {
    return AddIconButton(block, {{-49, 0}, {72, 72}, name, Anchors::RIGHT}, "plus", "round_green");
}

Spot onLeft(float y, std::string_view name) {
    return {{SIDE_X, y}, SIDE_BUTTON, name, Anchors::BOTTOM_LEFT};
}

// The sign of `y` picks the corner: -272 is measured down from the top right, 290 up from the
// bottom right.
Spot onRight(float y, std::string_view name) {
    return {{-SIDE_X, y}, SIDE_BUTTON, name, y < 0 ? Anchors::TOP_RIGHT : Anchors::BOTTOM_RIGHT};
}

Switch& addEditButton(GameObject& parent) {
    const Spot place{{-SIDE_X, 108}, {164, 172}, "EditButton", Anchors::BOTTOM_RIGHT};
    // Face and icon are left empty, because the two looks added below bring their own.
    auto& button = AddHudButton<Switch>(parent, {place, {}, {}, "EditBtnShowUp", "EditBtnExit"});
    const auto addLook = [&button, &place](std::string_view name, std::string_view face,
                                           std::string_view icon) {
        GameObject& look = AddImage(button.Face(), {{}, place.Size, name}, face).Object();
        AddImage(look, {{0, 6}, place.Size * 0.68F}, icon);
        return &look;
    };
    // Each state has a complete look of its own, background and icon together, so the switch has
    // only whole objects to show or hide.
    button.SwitchOffGO = addLook("imgBG_off", Faces::GREEN, "upgrade");
    button.SwitchOnGO = addLook("imgBG_on", Faces::YELLOW, "check");
    button.GreysOut = false;
    return button;
}

// The prestige button needs room for its figure as well.
void stackSideButtons(GameView& view, GameObject& parent) {
    // 152 + 18 = 170, the distance between the built positions of neighbouring buttons, such as
    // 330, 500 and 670 on the left.
    constexpr float PITCH = SIDE_BUTTON.Y + 18;
    // Added from the bottom up. 106 + 224 = 330, so with every button shown the column agrees with
    // the heights given in `BuildSideButtons`; change one and the other has to follow.
    parent.Add<ButtonColumn>()
        .Add(*view.ResetButton, 224)
        .Add(*view.DailyRewardButton, PITCH)
        .Add(*view.DailyTasksButton, PITCH)
        .Add(*view.InviteFriendsButton, PITCH);
    // The edit button below these is in no column, so it keeps its place whatever is shown above
    // it.
    parent.Add<ButtonColumn>().Add(*view.ShopButton, PITCH).Add(*view.GachaButton, PITCH);
}

// A notched phone would move these off its unsafe edges, starting from here; a window has none.
void noteInsetOrigins(const GameView& view, GameObject& parent) {
    const std::initializer_list<const Button*> buttons{
        view.ShortTermBonusButton, view.ResetButton,       view.EditButton,       view.GachaButton,
        view.ShopButton,           view.DailyRewardButton, view.DailyTasksButton, view.SubscriptionButton};
    auto& insets = parent.Add<UIIPhoneXInsets>();
    // Takes the address of each button's object, so the buttons listed must exist by now; a null
    // pointer here would be dereferenced.
    for (const Button* button : buttons) insets.Containers.push_back(&button->Object());
}

}  // namespace

void BuildDashboard(GameView& view, GameObject& parent) {
    view.SoftCurrencyGO = &AddObject(parent, {{-275, BAR_Y}, {420, 100}, "SoftCurrency", Anchors::TOP});
    view.SoftCounter = addCounter(*view.SoftCurrencyGO, "coin", true);
    view.BuySoftCurrency = &addPlusButton(*view.SoftCurrencyGO, "BuySoftCurrency");

    // The income while away is the coin counter's second line, and the counter is its button.
    view.SoftCounter.Value->Object().Position.Y = 15;
    // Shares the coin counter's left edge: -275 - 210 and -324 - 161 are both -485. It ends at
    // -163, just short of the plus button at -150, so the two do not compete for a tap.
    view.IdleIncomeSpeedGO =
        &AddObject(parent, {{-324, BAR_Y}, {322, MIN_TOUCH_SIZE}, "IdleIncomeSpeed", Anchors::TOP});

    const PlainButton<> hearts =
        AddPlainButton(parent, {{150, BAR_Y}, {350, 100}, "ResetCurrency", Anchors::TOP}, {});
    view.ResetCurrencyHelp = &hearts.Control;
    view.ResetCurrencyGO = &hearts.Control.Object();
    // Built inside the button's face, so the whole heart counter is what the player taps. It has
    // no plus button, which leaves the figure more room.
    view.ResetCounter = addCounter(hearts.Face, "heart", false);

    view.HardCurrencyGO = &AddObject(parent, {{555, BAR_Y}, {390, 100}, "HardCurrency", Anchors::TOP});
    view.HardCounter = addCounter(*view.HardCurrencyGO, "crystal", true);
    view.BuyHardCurrency = &addPlusButton(*view.HardCurrencyGO, "BuyHardCurrency");
}

void BuildLevelBar(GameView& view, GameObject& parent) {
    GameObject& widget = AddObject(parent, {{262, BAR_Y}, {484, 120}, "PlayerLevel", Anchors::TOP_LEFT});
    view.PlayerLevelContainerGO = &widget;
    view.PlayerLevelProgress = &AddProgressBar(widget, {{35, 0}, {404, 60}, "Bar"}, Palette::PACKAGE);
    // Reaches from -244 to -110 and so covers the left end of the bar, which begins at -167. The
    // level number is its child and keeps its place on it.
    GameObject& star = AddImage(widget, {{-177, 2}, {134, 134}, "Star"}, "star").Object();
    view.PlayerLevelText = &AddValue(star, {{0, -6}, {66, 50}, "Level"}, TextStyles::FIGURE.Sized(42));
}

void BuildSideButtons(GameView& view, GameObject& parent) {
    view.ResetButton = &AddHudButton(
        parent, {onLeft(106, "ResetButton"), Faces::PINK, "heart", "ResetBtnShowUp", "ResetBtnExit"});
    view.DailyRewardButton = &AddHudButton(parent, {onLeft(330, "DailyRewardsButton"), Faces::CREAM,
                                                    "calendar", "ResetBtnShowUp", "ResetBtnExit"});
    view.DailyTasksButton = &AddHudButton(parent, {onLeft(500, "DailyTasksButton"), Faces::CREAM, "tasks"});
    view.InviteFriendsButton =
        &AddHudButton(parent, {onLeft(670, "InviteFriendsButton"), Faces::CREAM, "friends"});

    view.EditButton = &addEditButton(parent);
    view.ShopButton = &AddHudButton(
        parent, {onRight(290, "ShopButton"), Faces::BLUE, "shop", "ShowUpShopBtn", "ExitShopBtn"});
    view.GachaButton = &AddHudButton(parent, {onRight(460, "GachaButton"), Faces::CREAM, "package"});
    view.ShortTermBonusButton = &AddHudButton(parent, {onRight(-272, "ShortTermBonusButton"), Faces::YELLOW,
                                                       "lollipop", "ShortTermShowUp", "ShortTermExit"});
    view.SubscriptionButton =
        &AddHudButton(parent, {onRight(-98, "SubscriptionButton"), Faces::PURPLE, "crown"});

    // Must follow the creation of the buttons above, since it reads their pointers from the view.
    stackSideButtons(view, parent);
    noteInsetOrigins(view, parent);
}
